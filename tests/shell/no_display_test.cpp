// talevorn started where there is no display: one line that says so and
// names the terminal player, exit status 2, instead of Qt's abort.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"
#include "scratch_folder.h"
#include "shell/command_line.h"

// Starts the built program as a child process with a filtered environment and compares its exit
// status and both output streams with what is expected. RunWithout builds the environment, spawns
// the child with a pipe on each stream, reads both to their end and only then waits for the exit
// status. The parent must close its own write ends before reading, or the end of the output would
// never come.
extern char** environ;

namespace talevorn {
namespace {

// The status stays -1 if the child could not be started or was ended by a signal, as an abort
// does, so neither can pass for the expected 2.
struct Ended {
  int status = -1;
  std::string out, err;
};

// Takes over the descriptor and closes it. The loop ends at end of file or on a read error.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

// Runs the program with the environment of the test less the window
// system's variables, plus `extra`; home and state folders of its own.
Ended RunWithout(const std::vector<std::string>& extra, const std::string& home) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // Only the part before the equals sign is compared, so "DISPLAY=:0" is dropped whatever its
    // value.
    const std::string name = variable.substr(0, variable.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" || name == "HOME" ||
        name.starts_with("XDG_")) {
      continue;
    }
    variables.push_back(variable);
  }
  variables.push_back("HOME=" + home);
  // Added after the filter, which would otherwise drop a QT_QPA_PLATFORM that the row sets.
  variables.insert(variables.end(), extra.begin(), extra.end());
  std::vector<char*> envp;
  // The pointers lead into the strings of `variables`, which must not change or grow until the
  // spawn is done.
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::string program = TALEVORN_PROGRAM;
  char* const argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so the failure message is made from that and not
  // from errno.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  Ended ended;
  if (spawned != 0) {
    ::close(out[0]);
    ::close(err[0]);
    ADD_FAILURE() << program << ": " << std::strerror(spawned);
    return ended;
  }
  // The one line is short: the error output cannot fill its pipe first.
  ended.out = ReadAll(out[0]);
  ended.err = ReadAll(err[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) ended.status = WEXITSTATUS(status);
  return ended;
}

struct Setting {
  const char* name;
  std::vector<std::string> variables;
  friend void PrintTo(const Setting& c, std::ostream* os) { *os << c.name; }
};

class NoDisplay : public ::testing::TestWithParam<Setting> {};

TEST_P(NoDisplay, SaysSoInOneLineAndEndsWithTwo) {
  testing::ScratchFolder home;
  const Ended ended = RunWithout(GetParam().variables, home.path());
  EXPECT_EQ(ended.status, 2);
  // The whole stream is compared, so any further message, such as one from Qt, fails the test too.
  EXPECT_EQ(ended.err, std::string(kNoDisplayLine) + "\n");
  EXPECT_NE(ended.err.find("talevorn-cli play"), std::string::npos);
  EXPECT_EQ(ended.out, "");
  // With the XDG_ variables gone, folders that default to a place under HOME would show up here.
  EXPECT_EQ(home.Listing(), "") << "nothing written at home";
}

INSTANTIATE_TEST_SUITE_P(Shell, NoDisplay,
                         ::testing::Values(Setting{"NothingSet", {}},
                                           Setting{"X11Asked", {"QT_QPA_PLATFORM=xcb"}},
                                           Setting{"WaylandAsked", {"QT_QPA_PLATFORM=wayland"}}),
                         testing::RowName());

}  // namespace
}  // namespace talevorn
