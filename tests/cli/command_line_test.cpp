// The command line as GNU programs read theirs: options anywhere, "--" ending
// them, long options shortened, getopt's messages, and --version.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"

namespace talevorn::cli_test {
namespace {

// The version is printed even after a command that lacks its game, and under "--vers", since GNU
// long options may be shortened as long as the prefix stays unambiguous.
TEST(CliCommandLine, VersionIsTheProjectsWithoutAnythingElse) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"play", "--version"}, {"--vers"}}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << args[0];
    // PROJECT_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time. The whole output is compared, so even one more line fails the test.
    EXPECT_EQ(run.out, "talevorn-cli " PROJECT_VERSION "\n") << args[0];
    EXPECT_EQ(run.err, "") << args[0];
  }
}

struct Order {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the sample project
  friend void PrintTo(const Order& c, std::ostream* os) { *os << c.name; }
};

class OptionsInAnyOrder : public ::testing::TestWithParam<Order> {};

// Every order gives what the order of the usage line gives.
TEST_P(OptionsInAnyOrder, CheckTheSameStory) {
  const std::string project = FreshDir() + "/story.prj";
  // Event 1 has an option ending in 2 while the project holds just events 1 and 3, which gives
  // check something to report.
  WriteProject(project, {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}}, {3, "Zapomniane", {}}}});
  const CliRun usual = RunCli({"check", "--project", project});
  // Stops here unless the baseline has findings: otherwise two runs failing alike would compare as
  // equal and prove nothing.
  ASSERT_EQ(usual.status, 1) << "the story has findings: " << usual.err;
  std::vector<std::string> args;
  // The rows are fixed before the test has a folder, so the real path is put in here, and only
  // where the whole argument is "@".
  for (const std::string& arg : GetParam().args) args.push_back(arg == "@" ? project : arg);
  const CliRun run = RunCli(args);
  EXPECT_EQ(run.status, usual.status) << run.err;
  EXPECT_EQ(run.out, usual.out);
  EXPECT_EQ(run.err, "");
}

// --project is a flag and takes no value, so in "--project check @" the word after it is still the
// command, and in the last row the file may stand beyond "--".
INSTANTIATE_TEST_SUITE_P(CliCommandLine, OptionsInAnyOrder,
                         ::testing::Values(Order{"FormatAfterTheFile", {"check", "@", "--project"}},
                                           Order{"FormatBeforeTheCommand", {"--project", "check", "@"}},
                                           Order{"ShortenedFormat", {"check", "--proj", "@"}},
                                           Order{"DashesEndTheOptions", {"check", "--project", "--", "@"}}),
                         RowName());

// A file whose name begins with a dash follows "--".
TEST(CliCommandLine, DashesLetAFileNameBeginWithADash) {
  const std::string dir = FreshDir();
  std::filesystem::copy_file(EXAMPLES_DIR "/las.prj", dir + "/-las.prj");
  // The names are relative and the program runs in dir, because a full path would begin with a
  // slash and not with the dash under test.
  const CliRun published = RunCli({"publish", "--", "-las.prj", "-las.gra"}, "", {"LC_ALL=C.UTF-8"}, dir);
  EXPECT_EQ(published.status, 0) << published.err;
  EXPECT_EQ(ReadBytes(dir + "/-las.gra"), ReadBytes(EXAMPLES_DIR "/las.gra"));
  const CliRun played = RunCli({"play", "-las.gra"}, "", {"LC_ALL=C.UTF-8"}, dir);
  EXPECT_EQ(played.status, 2) << "without \"--\" the name is taken for options";
  // "-las.gra" is read as a cluster of short options whose first letter, l, is unknown. Searching
  // backwards from position 0 makes this a prefix test, so what follows the message is left open.
  EXPECT_EQ(played.err.rfind("talevorn-cli: invalid option -- 'l'\n", 0), 0u) << played.err;
}

struct WrongOption {
  const char* name;
  std::vector<std::string> args;
  std::string message;  // getopt's, before the hint
  friend void PrintTo(const WrongOption& c, std::ostream* os) { *os << c.name; }
};

class AWrongOption : public ::testing::TestWithParam<WrongOption> {};

TEST_P(AWrongOption, IsReportedByGetoptWithAHint) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The whole of standard error is the message and the hint, with no usage line between them.
  EXPECT_EQ(run.err, GetParam().message + "\nNapisz „talevorn-cli --help”, aby poznać polecenia.\n");
}

// "--draw" comes without a command and "map -x" without a format, yet the bad option is what gets
// reported, so options are parsed before anything missing is noticed.
INSTANTIATE_TEST_SUITE_P(
    CliCommandLine, AWrongOption,
    ::testing::Values(
        WrongOption{"UnknownLongOption", {"--draw"}, "talevorn-cli: unrecognized option '--draw'"},
        WrongOption{"UnknownFormat", {"check", "--prj", "las.prj"}, "talevorn-cli: unrecognized option '--prj'"},
        WrongOption{"UnknownShortOption", {"map", "-x"}, "talevorn-cli: invalid option -- 'x'"},
        WrongOption{"AValueForAFlag",
                    {"check", "--project=las.prj"},
                    "talevorn-cli: option '--project' doesn't allow an argument"}),
    RowName());

}  // namespace
}  // namespace talevorn::cli_test
