/*
 * Runs the command-line program's check command over small stories and compares its whole output
 * with what is expected. CheckCases pairs each story with the findings it should print; one test
 * writes it as a project file, and another as a game file, where WithoutTexts first strips the
 * quoted texts from the expected lines. The exit status carries the verdict: 0 for no findings, 1
 * for findings on standard output, 2 for a file that could not be read, explained on standard
 * error. The remaining tests cover bytes a game file cannot carry, the sample story, event counts
 * out of range and unreadable files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "cli_run.h"
#include "files/file_error.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"
#include "story_builder.h"

namespace talevorn::cli_test {
namespace {

// Splits at line feeds without leaving an empty last entry after the final one, so empty output
// gives an empty list and equals the findings of a faultless story.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A game file's findings name numbers only: the quoted texts drop out.
std::vector<std::string> WithoutTexts(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    // Cuts from the space before the opening quote through the closing one, so "opcja 1 „Dalej”:
    // prowadzi" becomes "opcja 1: prowadzi". The closing quote takes several bytes in UTF-8, hence
    // its size is added rather than 1. Every opening quote needs a closing one after it.
    for (std::size_t open; (open = line.find(" „")) != std::string::npos;) {
      line.erase(open, line.find("”", open) + std::string("”").size() - open);
    }
  }
  return lines;
}

// The first byte that the game file's shift would turn into a line end.
unsigned char UncarriedByte() {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop.
  for (int b = 0; b < 256; ++b) {
    if (ShiftText(std::string(1, static_cast<char>(b))) == "\r")
      return static_cast<unsigned char>(b);
  }
  // ADD_FAILURE records the failure and lets the function go on to return a value; an ASSERT macro
  // would not compile here, as it returns nothing.
  ADD_FAILURE() << "no byte shifts to CR";
  return 0;
}

// Formats a byte as the findings print it, with two uppercase digits: 13 gives "0x0D". Taking an
// unsigned char matters to callers passing a plain char, since a negative one would otherwise
// print with its sign extended.
std::string Hex(unsigned char b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

// One story and its expected findings. PrintTo makes GoogleTest show the row's name in its
// messages instead of dumping the structure.
struct CheckCase {
  const char* name;
  StorySpec story;
  std::vector<std::string> findings;  // as printed for the project file
  friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

// The numbers in an option are its three required events, the excluded event and the target. This
// one has no conditions and leads to event 1, so an event holding it is no dead end and adds no
// finding of its own.
const OptionSpec kBack{"Wróć", 0, 0, 0, 0, 1};

// Lists are compared whole, so order counts: in these rows findings run by event number, and a
// dead end follows the findings on that event's options. The spare "Zostań" options keep event 1
// from becoming a dead end as well.
std::vector<CheckCase> CheckCases() {
  // Two rows depend on returning to event 1. In RequirementReachedLater the play 1, 3, 1 marks
  // event 3, which opens the option to event 2. In ConditionsNeverTogether the play 1, 2, 4, 1
  // comes back with event 2 marked, so "Prawo", which excludes 2, stays shut; events 2 and 3 can
  // never both be marked, and "Skarb" needs both.
  return {
      {"Clean",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}},
                   // A condition on the event itself holds: it is marked before the test.
                   {2, "Sala", {{"Tutaj", 2, 0, 0, 0, 1}}}}},
       {}},
      {"EmptyTarget",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 5}, {"Zostań", 0, 0, 0, 0, 1}}}}},
       {"Zdarzenie 1, opcja 1 „Dalej”: prowadzi do zdarzenia 5, które nie ma tekstu ani opcji"}},
      {"Unreachable",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}},
                   {2, "Sala", {kBack}},
                   {3, "Zapomniane", {kBack}}}},
       {"Zdarzenie 3 „Zapomniane”: żaden ciąg opcji nie prowadzi tu od zdarzenia 1"}},
      {"RequiresItsOwnTarget",
       // Event 2 is reached only by an option that needs event 2 to have happened.
       {.events = {{1, "Start", {{"Skrót", 2, 0, 0, 0, 2}, {"Zostań", 0, 0, 0, 0, 1}}},
                   {2, "Sala", {kBack}}}},
       {"Zdarzenie 1, opcja 1 „Skrót”: nigdy nie będzie oferowana, bo Prawda 1 wymaga zdarzenia 2, "
        "do którego żadna gra nie dojdzie",
        "Zdarzenie 2 „Sala”: żadna gra tu nie dojdzie: każdy ciąg opcji od zdarzenia 1 wymaga "
        "zdarzenia, które się nie wydarzyło, albo wyklucza takie, które już się wydarzyło"}},
      {"RequirementReachedLater",
       // Option 1 waits for event 3, which only a later option reaches.
       {.events = {{1, "Start", {{"Sekret", 0, 0, 3, 0, 2}, {"Dalej", 0, 0, 0, 0, 3}}},
                   {2, "Skarb", {kBack}},
                   {3, "Sala", {kBack}}}},
       {}},
      {"ExcludesItself",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}},
                   {2, "Sala", {{"Nigdy", 0, 0, 0, 2, 1}, kBack}}}},
       {"Zdarzenie 2, opcja 1 „Nigdy”: nigdy nie będzie oferowana, bo Fałsz wskazuje to samo "
        "zdarzenie"}},
      {"ExcludesStart",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}},
                   {2, "Sala", {kBack, {"Na początku", 0, 0, 0, 1, 1}}}}},
       {"Zdarzenie 2, opcja 2 „Na początku”: nigdy nie będzie oferowana, bo Fałsz wskazuje "
        "zdarzenie 1, które zawsze już się wydarzyło"}},
      {"RequiresWhatItExcludes",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}, {"Sprzeczność", 0, 2, 0, 2, 2}}},
                   {2, "Sala", {kBack}}}},
       {"Zdarzenie 1, opcja 2 „Sprzeczność”: nigdy nie będzie oferowana, bo Prawda 2 i Fałsz "
        "wskazują to samo zdarzenie 2"}},
      {"NoCaption",
       {.events = {{1, "Start", {{"", 0, 0, 0, 0, 2}, {"Dalej", 0, 0, 0, 0, 2}}},
                   {2, "Sala", {kBack}}}},
       {"Zdarzenie 1, opcja 1: nigdy nie będzie oferowana, bo nie ma podpisu"}},
      {"NumbersOutOfRange",
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, -3, 2}, {"Skok", 0, 0, 0, 0, 10001}}},
                   {2, "Sala", {{"Nikąd", -5, 0, 0, 0, 1}, {"Wstecz", 0, 0, 0, 0, -1}}}}},
       {"Zdarzenie 1, opcja 1 „Dalej”: pole Fałsz = -3 leży poza zakresem 1..10000 (0 = brak)",
        "Zdarzenie 1, opcja 2 „Skok”: pole Cel = 10001 leży poza zakresem 1..10000 (0 = brak)",
        "Zdarzenie 2, opcja 1 „Nikąd”: pole Prawda 1 = -5 leży poza zakresem 1..10000 (0 = brak)",
        "Zdarzenie 2, opcja 1 „Nikąd”: nigdy nie będzie oferowana, bo Prawda 1 wymaga zdarzenia "
        "-5, "
        "którego nie ma",
        "Zdarzenie 2, opcja 2 „Wstecz”: pole Cel = -1 leży poza zakresem 1..10000 (0 = brak)",
        // Its one option that can be offered leads nowhere.
        "Zdarzenie 2 „Sala”: ślepy zaułek, żadnej opcji nie da się tu wybrać"}},
      {"DeadEndsButNotAnEnding",
       // Event 2 has no captions: an ending, which is no problem.
       {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}, {"Obok", 0, 0, 0, 0, 3}}},
                   {2, "Koniec drogi", {}},
                   {3, "Pułapka", {{"Nigdy", 0, 0, 0, 3, 1}}}}},
       {"Zdarzenie 3, opcja 1 „Nigdy”: nigdy nie będzie oferowana, bo Fałsz wskazuje to samo "
        "zdarzenie",
        "Zdarzenie 3 „Pułapka”: ślepy zaułek, żadnej opcji nie da się tu wybrać"}},
      {"ConditionsNeverTogether",
       // Left and right exclude each other, so no play has both behind it.
       {.events = {{1, "Rozstaje", {{"Lewo", 0, 0, 0, 3, 2}, {"Prawo", 0, 0, 0, 2, 3}}},
                   {2, "Lewa", {{"Dalej", 0, 0, 0, 0, 4}}},
                   {3, "Prawa", {{"Dalej", 0, 0, 0, 0, 4}}},
                   {4, "Brama", {{"Skarb", 2, 3, 0, 0, 5}, {"Wróć", 0, 0, 0, 0, 1}}},
                   {5, "Skarbiec", {}}}},
       {"Zdarzenie 4, opcja 1 „Skarb”: nigdy nie będzie oferowana, bo jej warunki nie spełniają się "
        "razem w żadnej grze, która tu dochodzi",
        "Zdarzenie 5 „Skarbiec”: żadna gra tu nie dojdzie: każdy ciąg opcji od zdarzenia 1 wymaga "
        "zdarzenia, które się nie wydarzyło, albo wyklucza takie, które już się wydarzyło"}},
      {"EmptyStory", {}, {}},
  };
}

// Both tests below run over every row, so a new row is checked in both file formats and its story
// must be one that both writers can hold.
class CliCheckFindings : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CliCheckFindings, ProjectFileNamesEachFindingWithItsText) {
  const CheckCase& c = GetParam();
  const std::string path = FreshDir() + "/story.prj";
  WriteProject(path, c.story);
  const CliRun run = RunCli({"check", "--project", path});
  EXPECT_EQ(Lines(run.out), c.findings);
  EXPECT_EQ(run.status, c.findings.empty() ? 0 : 1);
  EXPECT_EQ(run.err, "");
}

TEST_P(CliCheckFindings, GameFileNamesNumbersOnly) {
  const CheckCase& c = GetParam();
  const std::string path = FreshDir() + "/story.gra";
  WriteGame(path, c.story);
  const CliRun run = RunCli({"check", "--game", path});
  EXPECT_EQ(Lines(run.out), WithoutTexts(c.findings));
  EXPECT_EQ(run.status, c.findings.empty() ? 0 : 1);
  // Searches the raw output for the story's own words, independently of WithoutTexts. The search
  // is case-sensitive, which is why the caption "Nigdy" may stand beside the message's "nigdy"; a
  // new row must avoid texts that occur in the messages themselves.
  for (const EventSpec& event : c.story.events) {
    EXPECT_EQ(run.out.find(event.text), std::string::npos) << event.text;
    for (const OptionSpec& option : event.options) {
      // Searching for an empty string succeeds at position 0, so a missing caption would look like
      // a leak. Event texts have no such guard and must not be empty in any row.
      if (option.caption.empty()) continue;
      EXPECT_EQ(run.out.find(option.caption), std::string::npos) << option.caption;
    }
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Stories, CliCheckFindings, ::testing::ValuesIn(CheckCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a project file can hold them: the game writer cannot carry them.
TEST(CliCheck, BytesAGameFileCannotCarry) {
  const std::string bad(1, static_cast<char>(UncarriedByte()));
  const std::string path = FreshDir() + "/story.prj";
  // The byte sits in the event's text, the option's caption and the title, one finding for each.
  // The option leads back to event 1, so nothing else is reported.
  WriteProject(path, {.events = {{1, "Zły" + bad + "znak", {{"Da" + bad + "lej", 0, 0, 0, 0, 1}}}},
                      .title = "Ty" + bad + "tuł"});
  const CliRun run = RunCli({"check", "--project", path});
  EXPECT_EQ(run.status, 1);
  const std::string tail = ", którego plik gry nie przeniesie";
  // The quoted texts show a space where the byte stood, and the title's finding comes last.
  EXPECT_EQ(Lines(run.out),
            (std::vector<std::string>{
                "Zdarzenie 1 „Zły znak”: tekst ma bajt " + Hex(bad[0]) + tail,
                "Zdarzenie 1, opcja 1 „Da lej”: podpis ma bajt " + Hex(bad[0]) + tail,
                "Tytuł ma bajt " + Hex(bad[0]) + tail}));
}

// Its ending, event 17, is no dead end.
TEST(CliCheck, SampleStoryPasses) {
  const CliRun project = RunCli({"check", "--project", EXAMPLES_DIR "/las.prj"});
  EXPECT_EQ(project.status, 0);
  EXPECT_EQ(project.out, "");
  const CliRun game = RunCli({"check", "--game", EXAMPLES_DIR "/las.gra"});
  EXPECT_EQ(game.status, 0);
  EXPECT_EQ(game.out, "");
}

// A count below the range is still read and becomes a finding with status 1, unlike one above it,
// which the reader refuses with status 2.
TEST(CliCheck, CountOutsideTheTablesIsAFinding) {
  const std::string path = FreshDir() + "/count.prj";
  WriteBytes(path, "-3\r\n\r\n\r\n \r\n");
  const CliRun run = RunCli({"check", "--project", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.out), std::vector<std::string>{"Liczba zdarzeń -3 leży poza zakresem 0..10000"});
}

// The reader's own refusal reaches the terminal as the editor shows it, in UTF-8.
TEST(CliCheck, CountAboveTheTablesIsRefusedWithTheReadersMessage) {
  const std::string path = FreshDir() + "/big.prj";
  WriteBytes(path, "10001\r\n");
  std::string message;
  try {
    // Reading the same file inside the test supplies the expected message, so its wording is not
    // repeated here. The story tables are shared by the whole process and are cleared first.
    ClearStory();
    ReadProjectFile(path);
  } catch (const FileError& failure) {
    message = Utf8(failure.what());
  }
  // An empty message means that the reader did not throw; stopping here also keeps back() below
  // off an empty string.
  ASSERT_NE(message, "");
  // The program ends the message with a full stop. Letters compare above '.' (46), as 'e' is 101,
  // and so gain one, while a final '.' does not. The cast keeps UTF-8 bytes above 127 from
  // counting as negative.
  if (static_cast<unsigned char>(message.back()) > '.') message += '.';
  const CliRun run = RunCli({"check", "--project", path});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: " + path + ": " + message + "\n");
  EXPECT_EQ(run.out, "");
}

struct FailureCase {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the folder of the test's files
  std::string message;            // on standard error; "@" as in args
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class AnUnreadableFile : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AnUnreadableFile, EndsTheCheckWithTheEditorsMessage) {
  const std::string dir = FreshDir();
  WriteBytes(dir + "/words.prj", "jeden\r\n");
  std::vector<std::string> args{"check"};
  // Each argument is taken by copy, because the row's own list is const; "@/none.prj" becomes the
  // folder's path followed by "/none.prj".
  for (std::string arg : GetParam().args) {
    if (arg[0] == '@') arg = dir + arg.substr(1);
    args.push_back(arg);
  }
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, 2);
  std::string message = GetParam().message;
  // Replaces the first "@" only, which is enough while a message names its file once.
  if (const std::size_t at = message.find('@'); at != std::string::npos) message.replace(at, 1, dir);
  EXPECT_EQ(run.err, message);
  EXPECT_EQ(run.out, "");
}

// Covers a missing file in each format, a project file read as a game, and a word where the count
// belongs.
INSTANTIATE_TEST_SUITE_P(
    CliCheck, AnUnreadableFile,
    ::testing::Values(FailureCase{"MissingProject", {"--project", "@/none.prj"},
                                  "talevorn-cli: @/none.prj: File not found.\n"},
                      FailureCase{"MissingGame", {"--game", "@/none.gra"}, "talevorn-cli: @/none.gra: File not found.\n"},
                      FailureCase{
                          "ProjectReadAsAGame", {"--game", EXAMPLES_DIR "/las.prj"},
                          "talevorn-cli: " EXAMPLES_DIR "/las.prj: Invalid numeric input.\n"},
                      FailureCase{"WordsForACount", {"--project", "@/words.prj"},
                                  "talevorn-cli: @/words.prj: Invalid numeric input.\n"}),
    RowName());

}  // namespace
}  // namespace talevorn::cli_test
