/*
 * Feeds the play command its input as a script and compares what it prints, and the states it
 * saves, with exact texts. A test writes a game or takes the sample, puts the paths of a fresh
 * directory into the script with Replaced, and runs the command with RunCli. The table of PlayCase
 * entries covers the rules that a transcript alone can show, such as wrapping and refused
 * commands; the single tests cover saved states and files that cannot be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cli_run.h"
#include "story_builder.h"

namespace talevorn::cli_test {
namespace {

// The search goes on behind the inserted text. This matters when the new text contains the old
// one, as when stan.sav becomes a path ending in stan.sav: starting again at the same place would
// never end. The text to replace must not be empty.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The sample story through standard input: a take, a save, moves, a load, a
// refused file of another game, a missing file, a wrong number and a restart.
TEST(CliPlay, SampleStoryTranscript) {
  const std::string dir = FreshDir();
  // The first line of a saved state names its game; this one names another, so loading it must be
  // refused.
  WriteBytes(dir + "/obcy.sav", "inna\r\n4\r\n1\r\n");
  const std::string script = Replaced(
      "1\n1\ns @/stan.sav\n2\n2\n1\no\n@/stan.sav\no @/obcy.sav\no @/brak.sav\n7\nr\n", "@", dir);
  // COLUMNS fixes the width, on which the line breaks in the stored transcript depend.
  const CliRun run =
      RunCli({"play", EXAMPLES_DIR "/las.gra"}, script, {"LC_ALL=C.UTF-8", "COLUMNS=60"});
  EXPECT_EQ(run.status, 0);
  // Refused and missing files are reported within the game, so the error output stays empty and
  // the status 0.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, ReadBytes(CLI_FIXTURES_DIR "/las_play.txt"));
  // Saved at event 1 after events 1 and 2 of the story's 21.
  std::string saved = "las\r\n1\r\n1\r\n1\r\n";
  // A saved state is the game's name, the current event and one flag for each event, a line each:
  // here event 1, two flags set and 19 clear.
  for (int e = 3; e <= 21; ++e) saved += "0\r\n";
  EXPECT_EQ(ReadBytes(dir + "/stan.sav"), saved);
}

struct PlayCase {
  const char* name;
  StorySpec story;
  std::string input;
  std::vector<std::string> env;
  std::string transcript;
  friend void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }
};

const StorySpec kTwoRooms{
    .events = {{1, "Zażółć gęślą jaźń.", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Koniec", {}}},
    .author = "Ala"};

std::vector<PlayCase> PlayCases() {
  // The last word has 32 letters, more than a line of 24 columns, so it must be cut: 24 and 8
  // letters in the event's text, 19 and 13 in the option, where five columns go to the indent.
  // Columns count letters, not bytes, as ń takes two bytes in UTF-8.
  const std::string words =
      "Ala ma kota, a kot ma Alę i jeszcze bardzo długie nazwisko: "
      "Konstantynopolitańczykowianeczka";
  // Where the input ends without q, the end of the input ends the game, also with status 0.
  return {
      {"PlainSetTakesNoStateCommands",
       kTwoRooms,
       "s stan.sav\n1\nq\n1\n",
       {"LC_ALL=C.UTF-8"},
       "Autor: Ala\n\nZażółć gęślą jaźń.\n\n  1. Dalej\n\n[r] Restart  [q] Koniec\n"
       "Wpisz numer opcji 1 albo polecenie: r, q.\n\nKoniec\n\n[r] Restart  [q] Koniec\n"},
      {"CLocalePrintsUtf8",
       kTwoRooms,
       "",
       {"LC_ALL=C"},
       "Autor: Ala\n\nZażółć gęślą jaźń.\n\n  1. Dalej\n\n[r] Restart  [q] Koniec\n"},
      {"OptionWithoutTargetDoesNothing",
       {.events = {{1, "Start", {{"Stój", 0, 0, 0, 0, 0}, {"Idź", 0, 0, 0, 0, 2}}},
                   {2, "Meta", {}}},
        .title = "Gra"},
       "1\n2\n",
       {"LC_ALL=C.UTF-8"},
       "Gra\n\nStart\n\n  1. Stój\n  2. Idź\n\n[r] Restart  [q] Koniec\n\nMeta\n\n"
       "[r] Restart  [q] Koniec\n"},
      {"WrapsToColumns",
       {.events = {{1, words, {{words, 0, 0, 0, 0, 1}}}}},
       "",
       {"LC_ALL=C.UTF-8", "COLUMNS=24"},
       "\nAla ma kota, a kot ma\nAlę i jeszcze bardzo\ndługie nazwisko:\n"
       "Konstantynopolitańczykow\nianeczka\n\n"
       "  1. Ala ma kota, a kot\n     ma Alę i jeszcze\n     bardzo długie\n     nazwisko:\n"
       "     Konstantynopolitańc\n     zykowianeczka\n\n[r] Restart  [q] Koniec\n"},
      {"NarrowTerminalBreaksTheCommandKeysBetweenKeys",
       {.events = {{1, "Start", {}}}, .stateSaving = true},
       "",
       {"LC_ALL=C.UTF-8", "COLUMNS=24"},
       "\nStart\n\n[r] Restart  [o] Otwórz\n[s] Zapisz  [q] Koniec\n"},
      {"ANarrowerOneShowsAKeyALine",
       {.events = {{1, "Start", {}}}, .stateSaving = true},
       "",
       {"LC_ALL=C.UTF-8", "COLUMNS=11"},
       "\nStart\n\n[r] Restart\n[o] Otwórz\n[s] Zapisz\n[q] Koniec\n"},
      {"EightyColumnsOffATerminal",
       {.events = {{1, words + " " + words, {}}}},
       "",
       {"LC_ALL=C.UTF-8"},
       "\nAla ma kota, a kot ma Alę i jeszcze bardzo długie nazwisko:\n"
       "Konstantynopolitańczykowianeczka Ala ma kota, a kot ma Alę i jeszcze bardzo\n"
       "długie nazwisko: Konstantynopolitańczykowianeczka\n\n[r] Restart  [q] Koniec\n"},
  };
}

class CliPlayTranscript : public ::testing::TestWithParam<PlayCase> {};

TEST_P(CliPlayTranscript, MatchesThePlayersRules) {
  const PlayCase& c = GetParam();
  const std::string dir = FreshDir();
  WriteGame(dir + "/gra.gra", c.story);
  const CliRun run =
      RunCli({"play", dir + "/gra.gra"}, Replaced(c.input, "stan.sav", dir + "/stan.sav"), c.env);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, c.transcript);
  // Only the first case tries to save, in a game without state saving; the file must not appear
  // there either.
  EXPECT_FALSE(Exists(dir + "/stan.sav"));
}

// GoogleTest builds the test names from these, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Stories, CliPlayTranscript, ::testing::ValuesIn(PlayCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliPlay, UnreadableGameEndsWithTheEditorsMessage) {
  const std::string game = FreshDir() + "/none.gra";
  const CliRun run = RunCli({"play", game});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: " + game + ": File not found.\n");
  EXPECT_EQ(run.out, "");
}

// A saved state of this game with a bad number further down changes
// nothing: the position and every flag stay as they were (the state saved
// before the load and after it are the same), and the next option leads
// where its caption says.
TEST(CliPlay, AFailedLoadLeavesThePositionAndTheFlags) {
  const std::string dir = FreshDir();
  WriteGame(dir + "/gra.gra",
            {.events = {{1, "Brama", {{"Dalej", 0, 0, 0, 0, 2}}},
                        {2, "Most", {{"Do wieży", 0, 0, 0, 0, 3}}},
                        {3, "Wieża", {{"Na dół", 0, 0, 0, 0, 4}}},
                        {4, "Piwnica", {}}},
             .title = "Gra",
             .stateSaving = true});
  // Event 4 with events 1 to 3 happened, read before the bad flag of event 4.
  WriteBytes(dir + "/zly.sav", "gra\r\n4\r\n1\r\n1\r\n1\r\nx\r\n");
  // Moves to event 2, saves, tries the bad file, saves again and takes option 1. A load that
  // changed the position first would leave the game in event 4, which has no option 1.
  const std::string script =
      Replaced("1\ns @/przed.sav\no @/zly.sav\ns @/po.sav\n1\nq\n", "@", dir);
  const CliRun run = RunCli({"play", dir + "/gra.gra"}, script);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Invalid numeric input.\n"), std::string::npos) << run.out;
  // Event 2 is current, and events 1 and 2 have happened. The bad file also sets the flag of event
  // 3, so a partly applied load would show in the second state.
  EXPECT_EQ(ReadBytes(dir + "/przed.sav"), "gra\r\n2\r\n1\r\n1\r\n0\r\n0\r\n");
  EXPECT_EQ(ReadBytes(dir + "/po.sav"), ReadBytes(dir + "/przed.sav"));
  // "Do wieży" from event 2 shows the tower, not the cellar below it.
  EXPECT_NE(run.out.find("\nWieża\n", run.out.find("Invalid numeric input.")), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Piwnica"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace talevorn::cli_test
