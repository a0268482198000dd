#include <gtest/gtest.h>

#include "cli_run.h"

namespace talevorn::cli_test {
namespace {

TEST(CliHelp, EachSubcommandDescribesItself) {
  const struct {
    std::vector<std::string> args;
    std::string usage;
  } cases[] = {
      {{"--help"}, "Użycie: talevorn-cli POLECENIE"},
      {{"check", "--help"}, "Użycie: talevorn-cli check --project PLIK"},
      {{"publish", "--help"}, "Użycie: talevorn-cli publish PROJEKT GRA"},
      {{"play", "--help"}, "Użycie: talevorn-cli play GRA"},
      {{"map", "--help"}, "Użycie: talevorn-cli map --project PLIK"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << c.args[0];
    EXPECT_EQ(run.out.rfind(c.usage, 0), 0u) << run.out;
  }
}

TEST(CliHelp, WrongArgumentsShowTheUsageOnErrorOutput) {
  const std::vector<std::vector<std::string>> cases{{},
                                                    {"draw"},
                                                    {"check", "las.prj"},
                                                    {"check", "--prj", "las.prj"},
                                                    {"publish", "las.prj"},
                                                    {"play"},
                                                    {"map", "--game", "las.gra"}};
  for (const auto& args : cases) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(run.err.rfind("Użycie: talevorn-cli", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace talevorn::cli_test
