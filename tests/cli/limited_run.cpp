/*
 * Forks, sets up the streams and resource limits in the child, and replaces it with the program,
 * while the parent waits on a process descriptor with a timeout. The child's output goes to files
 * in a fresh folder, which are read back after it has been reaped, so a full pipe can never block
 * the run.
 */
#include "limited_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include "cli_run.h"

namespace talevorn::cli_test {

LimitedRun RunCliWithin(const std::vector<std::string>& args, const RunLimits& limits) {
  const std::string dir = FreshDir();
  const std::string outPath = dir + "/stdout", errPath = dir + "/stderr";
  std::vector<std::string> argv{TALEVORN_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  // These point into argv's strings, so argv must not change from here until execve.
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  char locale[] = "LC_ALL=C.UTF-8";
  char* env[] = {locale, nullptr};

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = ::open(limits.input.c_str(), O_RDONLY);
    int out = ::open((limits.output.empty() ? outPath : limits.output).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (limits.closedPipe) {
      int ends[2];
      if (::pipe(ends) != 0) ::_exit(126);
      ::close(ends[0]);
      // With the read end already closed, the first write meets a broken pipe.
      out = ends[1];
    }
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Exit status 126 means the setup failed and 127 that execve did.
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGXFSZ, SIG_DFL);
    // Set after the redirections; it caps the collected output files as well.
    if (limits.fileSize) {
      const rlimit limit{*limits.fileSize, *limits.fileSize};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    }
    if (limits.memory) {
      const rlimit limit{*limits.memory, *limits.memory};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
    }
    ::execve(TALEVORN_CLI, pointers.data(), env);
    ::_exit(127);
  }
  // The descriptor becomes readable when the child ends, which lets poll wait with a time limit,
  // as waitpid cannot.
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (handle < 0) throw std::runtime_error("pidfd_open failed");
  pollfd ended{.fd = handle, .events = POLLIN, .revents = 0};
  int ready;
  do {
    ready = ::poll(&ended, 1, static_cast<int>(limits.time.count()));
  } while (ready < 0 && errno == EINTR);
  ::close(handle);
  LimitedRun run;
  run.ended = ready > 0;
  // The waitpid below then returns soon and leaves no zombie.
  if (!run.ended) ::kill(pid, SIGKILL);
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  run.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
  // Otherwise the output went elsewhere and out stays empty.
  if (limits.output.empty() && !limits.closedPipe) run.out = ReadBytes(outPath);
  run.err = ReadBytes(errPath);
  return run;
}

}  // namespace talevorn::cli_test
