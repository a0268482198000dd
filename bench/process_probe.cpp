// Starts one program, as a shell would, and reports how long it took to
// print its ready line, how long until it ended, its peak resident memory,
// and the figures of its own that its ready line gave after "ready":
// "READY_MS EXIT_MS PEAK_KB [FIGURES]". What the program writes to its error
// output is shown only when it fails, never reports ready, or is still
// running after a minute, when it is stopped.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeLimit = std::chrono::seconds(60);

double MillisecondsSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
    return EXIT_FAILURE;
  }
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    std::perror("pipe");
    return EXIT_FAILURE;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  const Clock::time_point start = Clock::now();
  pid_t pid;
  const int spawned = posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(spawned));
    return EXIT_FAILURE;
  }

  // Read both outputs to their ends; the ready line may come in pieces.
  std::string output;
  std::string errors;
  std::string figures;
  Clock::time_point ready{};
  bool isReady = false;
  pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  bool stopped = false;
  while (open > 0) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(start + kTimeLimit - Clock::now()).count();
    const int polled = left > 0 ? ::poll(streams, 2, static_cast<int>(left)) : 0;
    if (polled < 0) {
      if (errno == EINTR) continue;
      std::perror("poll");
      return EXIT_FAILURE;
    }
    if (polled == 0) {
      ::kill(pid, SIGKILL);
      stopped = true;
      break;
    }
    for (pollfd& stream : streams) {
      if (stream.fd < 0 || stream.revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(stream.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(stream.fd);
        stream.fd = -1;
        --open;
        continue;
      }
      std::string& kept = stream.fd == out[0] ? output : errors;
      kept.append(buffer, static_cast<std::size_t>(n));
      if (!isReady) {
        const std::size_t line = output.starts_with("ready") ? 0 : output.find("\nready");
        const std::size_t start = line == 0 ? 0 : line + 1;
        const std::size_t end = line == std::string::npos ? line : output.find('\n', start);
        if (end != std::string::npos) {
          ready = Clock::now();
          isReady = true;
          figures = output.substr(start + 5, end - start - 5);
        }
      }
    }
  }

  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  const Clock::time_point end = Clock::now();
  const bool clean = !stopped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!clean || !isReady) {
    std::fputs(errors.c_str(), stderr);
    const char* what = stopped ? "was stopped after a minute" : !clean ? "did not end cleanly" : "never reported ready";
    std::fprintf(stderr, "%s %s\n", argv[1], what);
    return EXIT_FAILURE;
  }
  // ru_maxrss is in kilobytes on Linux.
  std::printf("%.3f %.3f %ld%s\n", MillisecondsSince(start, ready), MillisecondsSince(start, end), usage.ru_maxrss,
              figures.c_str());
  return EXIT_SUCCESS;
}
