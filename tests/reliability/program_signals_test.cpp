// The real programs, as a user starts them: both ignore SIGXFSZ and SIGPIPE
// from the start of main, so that a size limit or a FIFO whose reader went
// away fails a save instead of ending the program. Read from the running
// program's own status.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

// The signals the process ignores, from /proc; 0 when it cannot be read.
std::uint64_t IgnoredSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("SigIgn:")) return std::stoull(line.substr(7), nullptr, 16);
  }
  return 0;
}

std::uint64_t Bit(int signal) { return std::uint64_t{1} << (signal - 1); }

struct Program {
  const char* name;
  std::vector<std::string> argv;  // "@" stands for the game file
  std::vector<std::string> env;   // "@" stands for the test's folder
  friend void PrintTo(const Program& c, std::ostream* os) { *os << c.name; }
};

class EachProgram : public ::testing::TestWithParam<Program> {};

TEST_P(EachProgram, IgnoresTheWriteSignalsFromTheStart) {
  const testing::ScratchFolder folder;
  const std::string game = folder / "las.gra";
  testing::WriteGame(game, {.events = {{1, "Brama", {}}}, .title = "Las", .author = "Ja"});
  const auto replaced = [](std::string text, const std::string& by) {
    if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, by);
    return text;
  };
  const Program& program = GetParam();
  const std::uint64_t wanted = Bit(SIGXFSZ) | Bit(SIGPIPE);
  // Standard input that stays open, so that play waits for its first line.
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // Started with both signals at their defaults: only the program itself can ignore them.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::vector<std::string> argv, env;
  for (const std::string& arg : program.argv) argv.push_back(replaced(arg, game));
  for (const std::string& variable : program.env) env.push_back(replaced(variable, folder.path()));
  std::vector<char*> args, environment;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  for (std::string& variable : env) environment.push_back(variable.data());
  environment.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environment.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(input[0]);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while ((IgnoredSignals(pid) & wanted) != wanted && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      ADD_FAILURE() << "the program ended before it ignored the signals";
      pid = 0;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (pid != 0) {
    EXPECT_EQ(IgnoredSignals(pid) & wanted, wanted) << "SIGXFSZ or SIGPIPE not ignored within 30 seconds";
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  ::close(input[1]);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramSignals, EachProgram,
    ::testing::Values(Program{"Talevorn", {TALEVORN_PROGRAM}, {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=@"}},
                      Program{"TalevornCli", {TALEVORN_CLI, "play", "@"}, {"LC_ALL=C.UTF-8"}}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
