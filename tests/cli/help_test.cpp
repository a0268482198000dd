/*
 * Runs talevorn-cli on tables of argument lists and checks what it prints and how it exits.
 * Requested help goes to standard output with status 0, while wrong arguments leave that stream
 * empty and put three lines on standard error with status 2. Each table feeds one parameterized
 * test, which reads its row through GetParam, so a new case needs just a new row. The tests create
 * none of the files their rows name: the expected answers depend on the arguments alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cli_run.h"

namespace talevorn::cli_test {
namespace {

struct HelpCase {
  const char* name;
  std::vector<std::string> args;
  // Holds just the beginning of the expected output, so the text after it can change without
  // touching the table.
  std::string usage;
  // GoogleTest finds this through argument-dependent lookup and shows the row's name in its
  // reports instead of the object's bytes.
  friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }
};

class EachSubcommand : public ::testing::TestWithParam<HelpCase> {};

TEST_P(EachSubcommand, DescribesItself) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 0);
  // With a start of 0, rfind can match at position 0 and nowhere else: it returns 0 when the
  // output begins with the usage and npos otherwise. The output is printed on failure to show what
  // came instead.
  EXPECT_EQ(run.out.rfind(GetParam().usage, 0), 0u) << run.out;
}

// --help works before the command, after it and after its files. The "AfterTheFiles" row passes
// --game and still expects the text that begins with the --project form, because help describes
// the whole command; the error table below expects the --game usage instead once that option is
// given.
INSTANTIATE_TEST_SUITE_P(
    CliHelp, EachSubcommand,
    ::testing::Values(HelpCase{"TheProgram", {"--help"}, "Użycie: talevorn-cli POLECENIE"},
                      HelpCase{"Check", {"check", "--help"}, "Użycie: talevorn-cli check --project PLIK"},
                      HelpCase{"Publish", {"publish", "--help"}, "Użycie: talevorn-cli publish PROJEKT GRA"},
                      HelpCase{"Play", {"play", "--help"}, "Użycie: talevorn-cli play [--from N] GRA"},
                      HelpCase{"Path", {"path", "--help"}, "Użycie: talevorn-cli path OPOWIEŚĆ N"},
                      HelpCase{"Stats", {"stats", "--help"}, "Użycie: talevorn-cli stats OPOWIEŚĆ"},
                      HelpCase{"Map", {"map", "--help"}, "Użycie: talevorn-cli map [--no-labels] --project PLIK"},
                      HelpCase{"ShortOption", {"play", "-h"}, "Użycie: talevorn-cli play [--from N] GRA"},
                      HelpCase{"BeforeTheCommand", {"--help", "publish"}, "Użycie: talevorn-cli publish PROJEKT GRA"},
                      HelpCase{"AfterTheFiles", {"check", "--game", "las.gra", "--help"},
                               "Użycie: talevorn-cli check --project PLIK"},
                      HelpCase{"HelpCommand", {"help"}, "Użycie: talevorn-cli POLECENIE"}),
    RowName());

// Carries its own line end because it closes the expected error text.
constexpr const char* kHint = "Napisz „talevorn-cli --help”, aby poznać polecenia.\n";

// The fields leave out the program name, the "Użycie" prefix and the line ends, which the test
// adds. A reason therefore starts with the command where one was recognized, as in "play: missing
// GAME", and without it otherwise.
struct WrongArguments {
  const char* name;
  std::vector<std::string> args;
  std::string reason;  // the first line, after "talevorn-cli: "
  std::string usage;   // the second, after "Użycie: talevorn-cli "
  friend void PrintTo(const WrongArguments& c, std::ostream* os) { *os << c.name; }
};

class WrongArgumentsOf : public ::testing::TestWithParam<WrongArguments> {};

// What is wrong in one line, the usage line meant, the hint; nothing else.
TEST_P(WrongArgumentsOf, SayWhatIsWrongAndTheUsage) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 2);
  // For the row "PlayWithoutAGame" this builds "talevorn-cli: play: missing GAME", then "Użycie:
  // talevorn-cli play [--from N] GRA", then the hint. It is an exact comparison, so a changed
  // usage line must be changed in the constants below too.
  EXPECT_EQ(run.err, "talevorn-cli: " + GetParam().reason + "\nUżycie: talevorn-cli " + GetParam().usage + "\n" + kHint);
  EXPECT_EQ(run.out, "");
}

// A check gets the --game usage when --game is the format it was given. With no format, or with
// --project ahead of --game, the --project usage is expected.
const std::string kCheck = "check --project PLIK", kCheckGame = "check --game PLIK";
// With --html, publish has its own usage, and the missing files are called STORY and PAGE instead
// of PROJECT and GAME.
const std::string kPublish = "publish PROJEKT GRA", kPage = "publish --html OPOWIEŚĆ STRONA.html";
// kMain serves the rows where no known command was found, and also "help check", since the help
// command takes no argument.
const std::string kPlay = "play [--from N] GRA", kMap = "map [--no-labels] --project PLIK", kMain = "POLECENIE ...";
const std::string kPath = "path OPOWIEŚĆ N", kStats = "stats OPOWIEŚĆ";

// The usage is chosen from all the options, not just those before the mistake: "check --no-labels
// --game las.gra" fails on its first option and still shows the --game form. With two formats the
// second is the unexpected one. An empty string counts as an argument, so it is reported as extra
// ''. Numbers are refused when they are not numeric ("trzy"), zero ("0" as an event or a count of
// states) or too large (event 10001). An unknown command is reported even when --help follows it.
INSTANTIATE_TEST_SUITE_P(
    CliHelp, WrongArgumentsOf,
    ::testing::Values(
        WrongArguments{"NoCommand", {}, "missing COMMAND", kMain},
        WrongArguments{"AnUnknownCommand", {"frob"}, "unknown command 'frob'", kMain},
        WrongArguments{"HelpOfAnUnknownCommand", {"draw", "--help"}, "unknown command 'draw'", kMain},
        WrongArguments{"HelpWithAnArgument", {"help", "check"}, "extra argument 'check'", kMain},
        WrongArguments{"CheckWithoutAFormat", {"check", "las.prj"}, "check: missing --project or --game", kCheck},
        WrongArguments{"CheckWithBothFormats",
                       {"check", "--project", "--game", "las.prj"},
                       "check: unexpected option '--game'",
                       kCheck},
        WrongArguments{"CheckWithoutAFile", {"check", "--project"}, "check: missing FILE", kCheck},
        WrongArguments{"CheckOfAGameWithoutAFile", {"check", "--game"}, "check: missing FILE", kCheckGame},
        WrongArguments{"CheckOfTwoFiles", {"check", "--project", "a.prj", "b.prj"}, "check: extra argument 'b.prj'",
                       kCheck},
        WrongArguments{"AnEmptyExtraArgument", {"check", "--project", "a.prj", ""}, "check: extra argument ''", kCheck},
        WrongArguments{"PlayWithAFormat", {"play", "--game", "las.gra"}, "play: unexpected option '--game'", kPlay},
        WrongArguments{"PlayWithoutAGame", {"play"}, "play: missing GAME", kPlay},
        WrongArguments{"PlayOfTwoGames", {"play", "a.gra", "b.gra"}, "play: extra argument 'b.gra'", kPlay},
        WrongArguments{"PublishWithoutFiles", {"publish"}, "publish: missing PROJECT", kPublish},
        WrongArguments{"PublishWithoutAGame", {"publish", "las.prj"}, "publish: missing GAME", kPublish},
        WrongArguments{"PublishOfThreeFiles", {"publish", "a.prj", "b.gra", "c.gra"}, "publish: extra argument 'c.gra'",
                       kPublish},
        WrongArguments{"PublishWithAFormat", {"publish", "--project", "a.prj", "b.gra"},
                       "publish: unexpected option '--project'", kPublish},
        WrongArguments{"PageWithoutFiles", {"publish", "--html"}, "publish: missing STORY", kPage},
        WrongArguments{"PageWithoutAPage", {"publish", "--html", "las.prj"}, "publish: missing PAGE", kPage},
        WrongArguments{"PageOfThreeFiles", {"publish", "--html", "a.prj", "b.html", "c.html"},
                       "publish: extra argument 'c.html'", kPage},
        WrongArguments{"PageWithAGameOption", {"publish", "--html", "--game", "a.gra", "b.html"},
                       "publish: unexpected option '--game'", kPage},
        WrongArguments{"MapOfAGame", {"map", "--game", "las.gra"}, "map: unexpected option '--game'", kMap},
        WrongArguments{"MapWithoutAFormat", {"map", "las.prj"}, "map: missing --project", kMap},
        WrongArguments{"MapWithoutAFile", {"map", "--no-labels", "--project"}, "map: missing FILE", kMap},
        WrongArguments{"CheckAsAPage", {"check", "--html", "--project", "las.prj"}, "check: unexpected option '--html'",
                       kCheck},
        WrongArguments{"PlayAsAPage", {"play", "--html", "las.gra"}, "play: unexpected option '--html'", kPlay},
        WrongArguments{"MapAsAPage", {"map", "--html", "--project", "las.prj"}, "map: unexpected option '--html'", kMap},
        WrongArguments{"CheckWithoutLabels", {"check", "--no-labels", "--game", "las.gra"},
                       "check: unexpected option '--no-labels'", kCheckGame},
        WrongArguments{"CheckFromAnEvent", {"check", "--from", "3", "--game", "las.gra"},
                       "check: unexpected option '--from'", kCheckGame},
        WrongArguments{"PlayFromAWord", {"play", "--from", "trzy", "las.gra"}, "play: bad event number 'trzy'", kPlay},
        WrongArguments{"PlayFromBeyondTheTables", {"play", "--from", "10001", "las.gra"},
                       "play: bad event number '10001'", kPlay},
        WrongArguments{"PathWithoutAnEvent", {"path", "las.prj"}, "path: missing N", kPath},
        WrongArguments{"PathToEventZero", {"path", "las.prj", "0"}, "path: bad event number '0'", kPath},
        WrongArguments{"PathWithBothFormats", {"path", "--project", "--game", "las.prj", "3"},
                       "path: unexpected option '--game'", kPath},
        WrongArguments{"StatsOfTwoFiles", {"stats", "a.prj", "b.prj"}, "stats: extra argument 'b.prj'", kStats},
        WrongArguments{"NoStates", {"check", "--states", "0", "--game", "las.gra"}, "check: bad number of states '0'",
                       kCheckGame},
        WrongArguments{"StatesOfAMap", {"map", "--states", "5", "--project", "las.prj"},
                       "map: unexpected option '--states'", kMap}),
    RowName());

}  // namespace
}  // namespace talevorn::cli_test
