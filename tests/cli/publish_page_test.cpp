#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "files/game_file.h"
#include "model/story.h"

namespace talevorn::cli_test {
namespace {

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

// The text between the first from and the to after it.
std::string Between(const std::string& page, const std::string& from, const std::string& to) {
  const std::size_t start = page.find(from);
  if (start == std::string::npos) return "(no " + from + ")";
  const std::size_t end = page.find(to, start + from.size());
  return end == std::string::npos ? "(no " + to + ")" : page.substr(start + from.size(), end - start - from.size());
}

// What the page carries: its title, game identity and game file.
struct Page {
  std::string title, gameId, game;
};

Page Carried(const std::string& path) {
  const std::string page = ReadBytes(path);
  const std::string block = Between(page, "<script type=\"application/x-talevorn-game\" id=\"game\"", "</script>");
  return {.title = Between(page, "<title>", "</title>"),
          .gameId = FromBase64(Between(block, " data-id=\"", "\">")),
          .game = FromBase64(block.substr(block.find("\">") + 2))};
}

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
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"pl\">", 0), 0u);
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("content=\"default-src 'none'; script-src 'sha256-"), std::string::npos);
  const Page carried = Carried(dir + "/las.html");
  EXPECT_EQ(carried.title, "Las Szeptów");
  EXPECT_EQ(carried.gameId, "las");
  EXPECT_EQ(carried.game, ReadBytes(EXAMPLES_DIR "/las.gra"));
  // Neither a text nor the author stands in the page in plain form, in either encoding.
  for (const std::string& text : {std::string("Budzisz się na wilgotnym"), std::string("Zespół Talevorn"),
                                  std::string("Podnieś błyszczący")}) {
    EXPECT_EQ(page.find(text), std::string::npos) << text;
    EXPECT_EQ(page.find(Ansi(text)), std::string::npos) << text;
  }
  EXPECT_EQ(page.find("://"), std::string::npos) << "no address of anything outside the page";
}

TEST(CliPublishPage, GameFileKeepsItsEventCountAndAnyNameAnyOptionPlaceWorks) {
  const std::string dir = FreshDir();
  LoadStory({.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Meta", {}}}, .title = "Gra"});
  EventCount = 5;  // as an editor leaves it after emptying events 3 to 5
  WriteGameFile(dir + "/gra.gra", Ansi("Gra"), "", true);
  const std::string expected = ReadBytes(dir + "/gra.gra");
  WriteBytes(dir + "/-gra.gra", expected);
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string page;
    std::string gameId;
  } cases[] = {
      {"option first", {"publish", "--html", dir + "/gra.gra", dir + "/Gra Leśna.html"}, "Gra Leśna.html", "Gra Leśna"},
      {"option last", {"publish", dir + "/gra.gra", dir + "/b.page.htm", "--html"}, "b.page.htm", "b.page"},
      {"after --", {"publish", "--html", "--", dir + "/-gra.gra", dir + "/-strona"}, "-strona", "-strona"},
      {"only an extension", {"publish", "--html", dir + "/gra.gra", dir + "/.html"}, ".html", ""},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    const Page carried = Carried(dir + "/" + c.page);
    EXPECT_EQ(carried.game, expected) << c.name;
    EXPECT_EQ(carried.gameId, c.gameId) << c.name;
    EXPECT_EQ(carried.title, "Gra") << c.name;
  }
}

TEST(CliPublishPage, TitleIsTheStorysOrTheCaptionAsPlainHtmlText) {
  const struct {
    const char* name;
    std::string title, author, pageTitle;
  } cases[] = {
      {"title and author", "Las", "Ala", "Las"},
      {"author alone", "", "Ala", "Autor: Ala"},
      {"neither", "", "", "Talevorn"},
      {"markup and quotes", "<b>\"Tom\" & 'Jerry'</b>", "", "&lt;b&gt;&quot;Tom&quot; &amp; &#39;Jerry&#39;&lt;/b&gt;"},
      {"control bytes", "A\tB\x01" "C\x7f", "", "A B C "},
      {"blanks alone", "   ", "", "Talevorn"},
  };
  for (const auto& c : cases) {
    const std::string dir = FreshDir();
    WriteProject(dir + "/p.prj", {.events = {{1, "Tekst", {}}}, .title = c.title, .author = c.author});
    const CliRun run = RunCli({"publish", "--html", dir + "/p.prj", dir + "/p.html"});
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(Carried(dir + "/p.html").title, c.pageTitle) << c.name;
  }
}

TEST(CliPublishPage, FailureLeavesThePageAsItWasAndNothingBehind) {
  const std::string dir = FreshDir();
  const std::string scratch = dir + "/tmp";
  std::filesystem::create_directory(scratch);
  const std::string pages = dir + "/strony";
  std::filesystem::create_directory(pages);
  const std::string page = pages + "/old.html";
  WriteBytes(page, "stara strona\n");
  WriteBytes(dir + "/bad.prj", "1\r\nTekst\r\nOpcja\r\nx\r\n");
  WriteBytes(dir + "/las.prj", ReadBytes(EXAMPLES_DIR "/las.prj"));
  std::filesystem::create_symlink(dir + "/las.prj", dir + "/link.html");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {"missing story", {"publish", "--html", dir + "/none.prj", page}, "File not found.\n"},
      {"bad number", {"publish", "--html", dir + "/bad.prj", page}, "Invalid numeric input.\n"},
      {"missing folder", {"publish", "--html", dir + "/las.prj", dir + "/none/new.html"}, "Invalid filename.\n"},
      {"over the story itself",
       {"publish", "--html", dir + "/las.prj", dir + "/las.prj"},
       "Strona zastąpiłaby opowieść " + dir + "/las.prj: wybierz inny plik strony.\n"},
      {"over the story through a link",
       {"publish", "--html", dir + "/las.prj", dir + "/link.html"},
       "Strona zastąpiłaby opowieść " + dir + "/las.prj: wybierz inny plik strony.\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args, "", {"LC_ALL=C.UTF-8", "TMPDIR=" + scratch});
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.err, c.message) << c.name;
  }
  EXPECT_EQ(ReadBytes(page), "stara strona\n");
  EXPECT_EQ(ReadBytes(dir + "/las.prj"), ReadBytes(EXAMPLES_DIR "/las.prj"));
  EXPECT_EQ(Listing(pages), "old.html ");
  EXPECT_EQ(Listing(scratch), "") << "the game file made for the page is removed";
  const CliRun published = RunCli({"publish", "--html", dir + "/las.prj", page}, "", {"LC_ALL=C.UTF-8", "TMPDIR=" + scratch});
  ASSERT_EQ(published.status, 0) << published.err;
  EXPECT_EQ(Carried(page).game, ReadBytes(EXAMPLES_DIR "/las.gra"));
  EXPECT_EQ(Listing(pages), "old.html ");
  EXPECT_EQ(Listing(scratch), "");
}

TEST(CliPublishPage, WrongArgumentsShowTheUsage) {
  const std::vector<std::vector<std::string>> cases{{"publish", "--html", "las.prj"},
                                                    {"publish", "--html", "a.prj", "b.html", "c.html"},
                                                    {"publish", "--htm", "a.prj", "b.html"},
                                                    {"publish", "--html", "--project", "a.prj", "b.html"}};
  for (const auto& args : cases) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args[2];
    EXPECT_EQ(run.err.rfind("Użycie: talevorn-cli publish PROJEKT GRA\n        talevorn-cli publish --html", 0), 0u)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace talevorn::cli_test
