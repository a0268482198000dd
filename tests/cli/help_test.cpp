#include <gtest/gtest.h>

#include <vector>

#include "cli_run.h"

namespace talevorn::cli_test {
namespace {

struct HelpCase {
  const char* name;
  std::vector<std::string> args;
  std::string usage;
  friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }
};

class EachSubcommand : public ::testing::TestWithParam<HelpCase> {};

TEST_P(EachSubcommand, DescribesItself) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind(GetParam().usage, 0), 0u) << run.out;
}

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

struct WrongArguments {
  const char* name;
  std::vector<std::string> args;
  friend void PrintTo(const WrongArguments& c, std::ostream* os) { *os << c.name; }
};

class WrongArgumentsOf : public ::testing::TestWithParam<WrongArguments> {};

TEST_P(WrongArgumentsOf, ShowTheUsageOnErrorOutput) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("Użycie: talevorn-cli", 0), 0u) << run.err;
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(CliHelp, WrongArgumentsOf,
                         ::testing::Values(WrongArguments{"NoCommand", {}},
                                           WrongArguments{"AnUnknownCommand", {"draw"}},
                                           WrongArguments{"CheckWithoutAFormat", {"check", "las.prj"}},
                                           WrongArguments{"CheckWithBothFormats", {"check", "--project", "--game", "las.prj"}},
                                           WrongArguments{"CheckOfTwoFiles", {"check", "--project", "a.prj", "b.prj"}},
                                           WrongArguments{"PlayWithAFormat", {"play", "--game", "las.gra"}},
                                           WrongArguments{"PublishOfThreeFiles", {"publish", "a.prj", "b.gra", "c.gra"}},
                                           WrongArguments{"HelpOfAnUnknownCommand", {"draw", "--help"}},
                                           WrongArguments{"PublishWithoutAGame", {"publish", "las.prj"}},
                                           WrongArguments{"PlayWithoutAGame", {"play"}},
                                           WrongArguments{"MapOfAGame", {"map", "--game", "las.gra"}},
                                           WrongArguments{"CheckAsAPage", {"check", "--html", "--project", "las.prj"}},
                                           WrongArguments{"PlayAsAPage", {"play", "--html", "las.gra"}},
                                           WrongArguments{"MapAsAPage", {"map", "--html", "--project", "las.prj"}},
                                           WrongArguments{"CheckWithoutLabels", {"check", "--no-labels", "--game", "las.gra"}},
                                           WrongArguments{"CheckFromAnEvent", {"check", "--from", "3", "--game", "las.gra"}},
                                           WrongArguments{"PlayFromAWord", {"play", "--from", "trzy", "las.gra"}},
                                           WrongArguments{"PlayFromBeyondTheTables", {"play", "--from", "10001", "las.gra"}},
                                           WrongArguments{"PathWithoutAnEvent", {"path", "las.prj"}},
                                           WrongArguments{"PathToEventZero", {"path", "las.prj", "0"}},
                                           WrongArguments{"PathWithBothFormats", {"path", "--project", "--game", "las.prj", "3"}},
                                           WrongArguments{"StatsOfTwoFiles", {"stats", "a.prj", "b.prj"}},
                                           WrongArguments{"NoStates", {"check", "--states", "0", "--game", "las.gra"}},
                                           WrongArguments{"StatesOfAMap", {"map", "--states", "5", "--project", "las.prj"}}),
                         RowName());

}  // namespace
}  // namespace talevorn::cli_test
