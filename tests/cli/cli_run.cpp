/*
 * Starts the program with posix_spawn, waits for it and gathers its output and exit status. The
 * standard streams go through files, not pipes, so a long output cannot fill a pipe and block the
 * program. Each run has its own numbered folder within the test's folder, which is removed when
 * the test ends.
 */
#include "cli_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "scratch_folder.h"

namespace talevorn::cli_test {
namespace {

// The running test's own folder, made when it first needs one and removed when it ends.
std::optional<talevorn::testing::ScratchFolder> testFolder;

// Builds the null-terminated array posix_spawn expects. The pointers lead into the caller's
// strings, which must outlive the call unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::string& input,
              const std::vector<std::string>& env, const std::string& cwd, bool closedOutput) {
  const std::string dir = FreshDir();
  const std::string inPath = dir + "/stdin", outPath = dir + "/stdout", errPath = dir + "/stderr";
  WriteBytes(inPath, input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  if (closedOutput) {
    // Closed, not sent to /dev/null, so that writing to it fails.
    posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<std::string> argv{TALEVORN_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> envp = env;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, TALEVORN_CLI, &actions, nullptr, Pointers(argv).data(),
                                  Pointers(envp).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " TALEVORN_CLI);
  int wstatus = 0;
  // The output files are complete only once the program has ended.
  waitpid(pid, &wstatus, 0);
  CliRun run;
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  if (!closedOutput) run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

std::string FreshDir() {
  // The serial runs on across tests, though each test gets a new parent folder.
  if (!testFolder) testFolder.emplace();
  static int serial = 0;
  const std::string dir = *testFolder / std::to_string(++serial);
  std::filesystem::create_directory(dir);
  return dir;
}

void RemoveTestFolder() { testFolder.reset(); }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace talevorn::cli_test
