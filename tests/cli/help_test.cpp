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
                      HelpCase{"Play", {"play", "--help"}, "Użycie: talevorn-cli play GRA"},
                      HelpCase{"Map", {"map", "--help"}, "Użycie: talevorn-cli map [--no-labels] --project PLIK"}),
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
                                           WrongArguments{"CheckWithAnUnknownFormat", {"check", "--prj", "las.prj"}},
                                           WrongArguments{"PublishWithoutAGame", {"publish", "las.prj"}},
                                           WrongArguments{"PlayWithoutAGame", {"play"}},
                                           WrongArguments{"MapOfAGame", {"map", "--game", "las.gra"}}),
                         RowName());

}  // namespace
}  // namespace talevorn::cli_test
