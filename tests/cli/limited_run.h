#pragma once

// Runs the real talevorn-cli binary as the user's shell would, under a file
// size limit where asked, with the signals at their defaults (so that only
// the program's own start can ignore them), and waits for it to end within
// a time limit.

#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace talevorn::cli_test {

struct LimitedRun {
  bool ended = false;  // within the time limit; a program still running then is killed
  int status = -1;     // the exit status, or -1 when it did not exit normally
  int signal = 0;      // the signal that ended it, if one did
  std::string out;
  std::string err;
};

struct RunLimits {
  std::chrono::milliseconds time{1000};
  std::optional<rlim_t> fileSize{};  // as `ulimit -f`, in bytes
  std::optional<rlim_t> memory{};    // the address space, as `ulimit -v`, in bytes
  std::string input = "/dev/null";  // the file standard input reads
  // Standard output: a pipe whose reader has gone, else the file named here,
  // else a file the run collects as `out`.
  bool closedPipe = false;
  std::string output{};
};

LimitedRun RunCliWithin(const std::vector<std::string>& args, const RunLimits& limits);

}  // namespace talevorn::cli_test
