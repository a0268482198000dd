/*
 * Runs the command line's publish --html on small stories and the sample one, then checks the HTML
 * page it writes or the error it gives. A test works in a fresh folder, puts its story there if it
 * needs one, runs the program, and asserts the exit status before looking at the page. Carried
 * undoes the page's packing: Between cuts out the markup, FromBase64 decodes it and Inflated
 * unpacks the game, which is then compared byte for byte with a real game file. The parameterised
 * tests take their inputs and expected markup, names, titles or messages from the tables below
 * them.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "files/game_file.h"
#include "model/story.h"

namespace talevorn::cli_test {
namespace {

// Collects six bits per character and emits a byte whenever eight are ready, the oldest first. For
// "TWFu", T is 19 and W is 22: group becomes 19 << 6 | 22 = 1238 with 12 bits, and 1238 >> 4 = 77
// gives 'M', leaving 4 bits for the next byte. The mask drops bits already emitted, so group may
// wrap freely. Padding ends the loop, and fewer than eight leftover bits are discarded.
std::string FromBase64(const std::string& text) {
  static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned group = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    group = group << 6 | static_cast<unsigned>(kAlphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>(group >> bits & 0xFF);
    }
  }
  return bytes;
}

// Raw DEFLATE data inflated, as the page's DecompressionStream does.
std::string Inflated(const std::string& deflated) {
  // Negative window bits tell zlib to expect bare DEFLATE data with no header or checksum; 15 is
  // the largest window, 32 KiB. Failures come back as readable text, so a failed comparison shows
  // the cause.
  z_stream stream{};
  if (inflateInit2(&stream, -15) != Z_OK) return "(inflateInit2 failed)";
  std::string bytes;
  char piece[1 << 16];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  stream.avail_in = static_cast<uInt>(deflated.size());
  int result = Z_OK;
  // Each turn unpacks at most 64 KiB and appends it before the result is tested, so the last
  // piece, which comes with Z_STREAM_END, is kept. Data cut short cannot loop forever: once
  // inflate makes no progress it returns Z_BUF_ERROR, which ends the loop.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(piece);
    stream.avail_out = sizeof piece;
    result = inflate(&stream, Z_NO_FLUSH);
    bytes.append(piece, sizeof piece - stream.avail_out);
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END ? bytes : "(not raw DEFLATE data)";
}

// The text between the first from and the to after it.
std::string Between(const std::string& page, const std::string& from, const std::string& to) {
  // In "<title>Las</title>" the opening tag starts at 0 and is 7 long, the closing one is found at
  // 10, and substr(7, 3) gives "Las". A missing marker is named in the result instead of throwing.
  const std::size_t start = page.find(from);
  if (start == std::string::npos) return "(no " + from + ")";
  const std::size_t end = page.find(to, start + from.size());
  return end == std::string::npos ? "(no " + to + ")" : page.substr(start + from.size(), end - start - from.size());
}

// What the page carries: its title, game identity and game file (compressed).
struct Page {
  std::string title, gameId, game;
};

// The block starts inside the script tag, just after its id, so it still holds the data-id
// attribute and the tag's end. Base64 has no quotation mark, so the first "> closes the tag, and
// the game starts two characters later.
Page Carried(const std::string& path) {
  const std::string page = ReadBytes(path);
  const std::string block = Between(page, "<script type=\"application/x-talevorn-game\" id=\"game\"", "</script>");
  return {.title = Between(page, "<title>", "</title>"),
          .gameId = FromBase64(Between(block, " data-id=\"", "\">")),
          .game = Inflated(FromBase64(block.substr(block.find("\">") + 2)))};
}

// The order of a directory's entries is unspecified, so the tests compare only listings of one
// name or none. Hidden files are listed too, which lets a leftover temporary file show up.
std::string Listing(const std::string& dir) {
  std::string names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names += entry.path().filename().string() + " ";
  return names;
}

TEST(CliPublishPage, SamplePageCarriesTheSampleGameShiftedUnderItsTitle) {
  const std::string dir = FreshDir();
  const CliRun run = RunCli({"publish", "--html", EXAMPLES_DIR "/las.prj", dir + "/las.html"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  const std::string page = ReadBytes(dir + "/las.html");
  // rfind with position 0 looks only at the start of the string, so a result of 0 means the page
  // begins with this text.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"pl\">", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("content=\"default-src 'none'; script-src 'sha256-"), std::string::npos);
  const Page carried = Carried(dir + "/las.html");
  EXPECT_EQ(carried.title, "Las Szeptów");
  EXPECT_EQ(carried.gameId, "las");
  // The sample's own game file is the reference, so the page must carry exactly the bytes of the
  // shipped game.
  EXPECT_EQ(carried.game, ReadBytes(EXAMPLES_DIR "/las.gra"));
  // The first screen stands in the markup, shown before the game is read.
  EXPECT_EQ(Between(page, "<div id=\"event-text\" tabindex=\"-1\">", "</div>").rfind("Budzisz się na wilgotnym", 0), 0u);
  EXPECT_EQ(Between(page, "<ol id=\"options\" aria-label=\"Opcje\">", "</ol>").rfind(
                "<li><button type=\"button\" class=\"option\">Podnieś błyszczący przedmiot</button></li>", 0),
            0u);
  // No other text, nor the author, stands in the page in plain form, in either encoding.
  for (const std::string& text : {std::string("Między korzeniami leży"), std::string("Zespół Talevorn"),
                                  std::string("Skręć w lewo, do chaty")}) {
    // The searched texts contain Polish letters, whose bytes differ between UTF-8 and the
    // Windows-1250 form that Ansi gives, so one search would not cover both.
    EXPECT_EQ(page.find(text), std::string::npos) << text;
    EXPECT_EQ(page.find(Ansi(text)), std::string::npos) << text;
  }
  EXPECT_EQ(page.find("://"), std::string::npos) << "no address of anything outside the page";
}

// A project of one event: its text, an option offered with the caption
// and one that is not (its condition is an event that has not happened).
std::string OneEventProject(const std::string& text, const std::string& caption) {
  std::string project = "1\r\n" + text + "\r\n";
  // An option takes six lines: its caption and five numbers, of which the first is the condition
  // that varies here.
  const auto option = [&project](const std::string& shown, int true1) {
    project += shown + "\r\n" + std::to_string(true1) + "\r\n0\r\n0\r\n0\r\n1\r\n";
  };
  option(caption, 0);
  option("Ukryta", 2);
  // Slots 1 and 2 are taken above, so six empty ones fill the event up to its eight options.
  for (int k = 3; k <= 8; ++k) option("", 0);
  return project + "\r\n\r\n \r\n";
}

struct FirstScreenCase {
  const char* name;
  std::string text, caption;           // Windows-1250 bytes
  std::string eventText, options;      // the markup of #event-text and #options
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
  // struct's raw bytes.
  friend void PrintTo(const FirstScreenCase& c, std::ostream* os) { *os << c.name; }
};

class AFirstScreen : public ::testing::TestWithParam<FirstScreenCase> {};

TEST_P(AFirstScreen, StandsInTheMarkupWhereHtmlCanCarryIt) {
  const std::string dir = FreshDir();
  // The project is written as raw bytes, so a row can hold bytes that no UTF-8 text would convert
  // to.
  WriteBytes(dir + "/p.prj", OneEventProject(GetParam().text, GetParam().caption));
  const CliRun run = RunCli({"publish", "--html", dir + "/p.prj", dir + "/p.html"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = ReadBytes(dir + "/p.html");
  EXPECT_EQ(Between(page, "<div id=\"event-text\" tabindex=\"-1\">", "</div>"), GetParam().eventText);
  // The whole list is compared, not just its start, so the option whose condition is not met, or
  // an empty slot, would fail the test if it appeared.
  EXPECT_EQ(Between(page, "<ol id=\"options\" aria-label=\"Opcje\">", "</ol>"), GetParam().options);
}

// In this markup & and < are escaped while > and quotes stay. A caption of blanks gets a spoken
// label with its number, and the byte A0 becomes the UTF-8 pair C2 A0. One unusable byte in the
// caption alone empties the text as well, since the screen is carried whole or not at all. "A\x01"
// and "B" are separate literals because B would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    CliPublishPage, AFirstScreen,
    ::testing::Values(
        FirstScreenCase{"MarkupAndLetters", Ansi("Ala & <kot> \"ma\"\nżółw\t€"), Ansi("Dalej > 'tam'"),
                        "Ala &amp; &lt;kot> \"ma\"\nżółw\t€",
                        "<li><button type=\"button\" class=\"option\">Dalej > 'tam'</button></li>"},
        FirstScreenCase{"BlankCaption", "Tekst", "\xA0 ", "Tekst",
                        "<li><button type=\"button\" class=\"option\" aria-label=\"Opcja 1\">\xC2\xA0 </button></li>"},
        // The script shows these screens itself, as HTML cannot carry them.
        FirstScreenCase{"ControlCharacter", "A\x01" "B", "Dalej", "", ""},
        FirstScreenCase{"ByteOfNoCharacter", "Tekst", "A\x81", "", ""},
        FirstScreenCase{"ManyScreensLong", std::string(300'000, 'a'), "Dalej", "", ""}),
    RowName());

// How a page is named and where --html stands; the page's game identity is
// its name without the extension.
struct PageName {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's folder
  std::string page;
  std::string gameId;
  friend void PrintTo(const PageName& c, std::ostream* os) { *os << c.name; }
};

class APublishedGamePage : public ::testing::TestWithParam<PageName> {};

TEST_P(APublishedGamePage, KeepsTheGameFilesEventCountUnderAnyName) {
  const std::string dir = FreshDir();
  LoadStory({.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Meta", {}}}, .title = "Gra"});
  // This has to follow LoadStory, which sets the count from the last used event, here 2, and
  // precede WriteGameFile, which writes from the shared tables. Were the count worked out afresh
  // on publishing, the bytes would differ.
  EventCount = 5;  // as an editor leaves it after emptying events 3 to 5
  WriteGameFile(dir + "/gra.gra", Ansi("Gra"), "", true);
  const std::string expected = ReadBytes(dir + "/gra.gra");
  WriteBytes(dir + "/-gra.gra", expected);
  std::vector<std::string> args;
  // "@/b.page.htm" becomes the folder's path followed by "/b.page.htm"; options such as --html
  // pass through unchanged.
  for (const std::string& arg : GetParam().args) args.push_back(arg[0] == '@' ? dir + arg.substr(1) : arg);
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const Page carried = Carried(dir + "/" + GetParam().page);
  EXPECT_EQ(carried.game, expected);
  EXPECT_EQ(carried.gameId, GetParam().gameId);
  EXPECT_EQ(carried.title, "Gra");
}

// Only the last extension is dropped, so "b.page.htm" gives "b.page", and a name without a dot
// stays whole. ".html" counts as all extension and gives an empty identity, unlike
// std::filesystem's stem(), which would keep it.
INSTANTIATE_TEST_SUITE_P(
    CliPublishPage, APublishedGamePage,
    ::testing::Values(
        PageName{"OptionFirst", {"publish", "--html", "@/gra.gra", "@/Gra Leśna.html"}, "Gra Leśna.html", "Gra Leśna"},
        PageName{"OptionLast", {"publish", "@/gra.gra", "@/b.page.htm", "--html"}, "b.page.htm", "b.page"},
        PageName{"AfterDoubleDash", {"publish", "--html", "--", "@/-gra.gra", "@/-strona"}, "-strona", "-strona"},
        PageName{"OnlyAnExtension", {"publish", "--html", "@/gra.gra", "@/.html"}, ".html", ""}),
    RowName());

struct PageTitle {
  const char* name;
  std::string title, author, pageTitle;
  friend void PrintTo(const PageTitle& c, std::ostream* os) { *os << c.name; }
};

class APageTitle : public ::testing::TestWithParam<PageTitle> {};

TEST_P(APageTitle, IsTheStorysOrTheCaptionAsPlainHtmlText) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/p.prj", {.events = {{1, "Tekst", {}}}, .title = GetParam().title, .author = GetParam().author});
  const CliRun run = RunCli({"publish", "--html", dir + "/p.prj", dir + "/p.html"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The title is compared as it stands in the markup, with its entities not decoded.
  EXPECT_EQ(Carried(dir + "/p.html").title, GetParam().pageTitle);
}

// The story's title wins over the author, and the program's name stands in when both are empty or
// the title is only blanks. Here > and quotes are escaped too, unlike in the first screen's
// markup. Each control byte turns into one space, so the last row ends its title with a space for
// \x7f.
INSTANTIATE_TEST_SUITE_P(
    CliPublishPage, APageTitle,
    ::testing::Values(PageTitle{"TitleAndAuthor", "Las", "Ala", "Las"},
                      PageTitle{"AuthorAlone", "", "Ala", "Autor: Ala"}, PageTitle{"Neither", "", "", "Talevorn"},
                      PageTitle{"MarkupAndQuotes", "<b>\"Tom\" & 'Jerry'</b>", "",
                                "&lt;b&gt;&quot;Tom&quot; &amp; &#39;Jerry&#39;&lt;/b&gt;"},
                      PageTitle{"ControlBytes", "A\tB\x01" "C\x7f", "", "A B C "},
                      PageTitle{"BlanksAlone", "   ", "", "Talevorn"}),
    RowName());

struct FailedPage {
  const char* name;
  std::string story;  // "@" stands for the test's folder
  std::string page;   // "@" stands for the test's folder; "" for the old page
  std::string message;
  friend void PrintTo(const FailedPage& c, std::ostream* os) { *os << c.name; }
};

class AFailedPage : public ::testing::TestWithParam<FailedPage> {};

TEST_P(AFailedPage, LeavesThePageAsItWasAndNothingBehind) {
  const std::string dir = FreshDir();
  const auto inFolder = [&dir](const std::string& path) { return path[0] == '@' ? dir + path.substr(1) : path; };
  const std::string scratch = dir + "/tmp";
  std::filesystem::create_directory(scratch);
  const std::string pages = dir + "/strony";
  std::filesystem::create_directory(pages);
  const std::string page = pages + "/old.html";
  WriteBytes(page, "stara strona\n");
  WriteBytes(dir + "/bad.prj", "1\r\nTekst\r\nOpcja\r\nx\r\n");
  // The story is a copy, so a page wrongly written over it cannot damage the sample that other
  // tests read.
  WriteBytes(dir + "/las.prj", ReadBytes(EXAMPLES_DIR "/las.prj"));
  // The link has another path but leads to the same file, so comparing names alone would not
  // notice that the page would replace its own story.
  std::filesystem::create_symlink(dir + "/las.prj", dir + "/link.html");
  const FailedPage& c = GetParam();
  std::string message = c.message;
  // Only the first @ is replaced, which is enough because each message names one path.
  if (const std::size_t at = message.find('@'); at != std::string::npos) message.replace(at, 1, dir);
  const CliRun run = RunCli({"publish", "--html", inFolder(c.story), c.page.empty() ? page : inFolder(c.page)}, "",
                            {"LC_ALL=C.UTF-8", "TMPDIR=" + scratch});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, message);
  EXPECT_EQ(ReadBytes(page), "stara strona\n");
  EXPECT_EQ(ReadBytes(dir + "/las.prj"), ReadBytes(EXAMPLES_DIR "/las.prj"));
  // The page's folder is listed as well as the scratch one, as a half-written page could be left
  // beside its target.
  EXPECT_EQ(Listing(pages), "old.html ");
  EXPECT_EQ(Listing(scratch), "") << "the game file made for the page is removed";
}

INSTANTIATE_TEST_SUITE_P(
    CliPublishPage, AFailedPage,
    ::testing::Values(FailedPage{"MissingStory", "@/none.prj", "", "talevorn-cli: @/none.prj: File not found.\n"},
                      FailedPage{"BadNumber", "@/bad.prj", "", "talevorn-cli: @/bad.prj: Invalid numeric input.\n"},
                      FailedPage{"MissingFolder", "@/las.prj", "@/none/new.html",
                                 "talevorn-cli: @/none/new.html: Invalid filename.\n"},
                      FailedPage{"OverTheStoryItself", "@/las.prj", "@/las.prj",
                                 "talevorn-cli: @/las.prj: To jest plik opowieści: zapisz stronę w innym pliku.\n"},
                      FailedPage{"OverTheStoryThroughALink", "@/las.prj", "@/link.html",
                                 "talevorn-cli: @/link.html: To jest plik opowieści: zapisz stronę w innym pliku.\n"}),
    RowName());

TEST(CliPublishPage, ReplacesAnOldPageAndLeavesNothingBehind) {
  const std::string dir = FreshDir();
  const std::string scratch = dir + "/tmp";
  std::filesystem::create_directory(scratch);
  const std::string pages = dir + "/strony";
  std::filesystem::create_directory(pages);
  const std::string page = pages + "/old.html";
  WriteBytes(page, "stara strona\n");
  const CliRun published =
      RunCli({"publish", "--html", EXAMPLES_DIR "/las.prj", page}, "", {"LC_ALL=C.UTF-8", "TMPDIR=" + scratch});
  ASSERT_EQ(published.status, 0) << published.err;
  EXPECT_EQ(Carried(page).game, ReadBytes(EXAMPLES_DIR "/las.gra"));
  EXPECT_EQ(Listing(pages), "old.html ");
  EXPECT_EQ(Listing(scratch), "");
}

// The page is made in memory, so no temporary folder is needed; a story of
// megabytes, whose game file comes from the writer in pieces of many
// lengths, is carried byte for byte.
TEST(CliPublishPage, IsMadeInMemoryWithoutATemporaryFolder) {
  const std::string dir = FreshDir();
  StorySpec story{.events = {}, .title = "Duża", .stateSaving = true};
  story.events.push_back({1, std::string((std::size_t{1} << 20) + 1, 'a'), {{"Dalej", 0, 0, 0, 0, 2}}});
  story.events.push_back({2, "Krótki", {}});
  story.events.push_back({3, std::string((std::size_t{3} << 20) + 2, 'b'), {}});
  // Lengths run from 1000 to 1006 bytes, for example 1004 for event 4 and 1000 for event 7, so
  // texts do not fall on regular boundaries.
  for (std::int32_t e = 4; e < 1500; ++e) story.events.push_back({e, std::string(1000 + e % 7, 'c'), {}});
  WriteProject(dir + "/big.prj", story);
  const CliRun game = RunCli({"publish", dir + "/big.prj", dir + "/big.gra"});
  ASSERT_EQ(game.status, 0) << game.err;
  // TMPDIR names a folder that was not created, so making a temporary file there would fail. The
  // plain publish above ran with its usual environment and supplies the reference.
  const CliRun page = RunCli({"publish", "--html", dir + "/big.prj", dir + "/big.html"}, "",
                             {"LC_ALL=C.UTF-8", "TMPDIR=" + dir + "/none"});
  ASSERT_EQ(page.status, 0) << page.err;
  EXPECT_EQ(Carried(dir + "/big.html").game, ReadBytes(dir + "/big.gra"));
}

}  // namespace
}  // namespace talevorn::cli_test
