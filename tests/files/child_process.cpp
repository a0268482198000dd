/*
 * Runs pieces of a test in other processes and brings the result back over pipes. RunInChild
 * forks, lets the child encode how its operation ended as a short tagged text, waits with a time
 * limit and decodes the text into an Outcome. The setup functions change the identity of the child
 * alone, so the test process keeps its rights. LockHeldElsewhere keeps a second process alive as
 * long as a pipe stays open, and OutputOfProgram collects what a spawned program prints.
 */
#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <stdexcept>

#include "files/file_error.h"

namespace talevorn::testing {
namespace {

// write may take fewer bytes than offered, so the rest is offered again. An error ends the loop
// silently, and the reading side then sees a short or empty text.
void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Ends only when no process holds the write end any more, so a caller closes its own copy first or
// would wait forever.
std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  return bytes;
}

// The child's report: "S<reason>", "O", "F<code>\n<message>" or "E<message>".
std::string Report(const std::function<std::string()>& setup, const std::function<void()>& operation) {
  // FileError has to be caught before std::exception, which would match it as well and lose the
  // code.
  try {
    const std::string reason = setup();
    if (!reason.empty()) return "S" + reason;
    operation();
    return "O";
  } catch (const FileError& e) {
    return "F" + std::to_string(e.code()) + "\n" + e.what();
  } catch (const std::exception& e) {
    return std::string("E") + e.what();
  }
}

// Whether the child ended within the limit; one that did not is killed.
bool EndsWithin(pid_t pid, std::chrono::milliseconds limit) {
  // A pidfd becomes readable when its process ends, which lets poll wait for a child with a time
  // limit. It does not reap the child; the caller's waitpid still does.
  const int handle = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (handle < 0) throw std::runtime_error("pidfd_open failed");
  pollfd ended{.fd = handle, .events = POLLIN, .revents = 0};
  int ready;
  do {
    ready = ::poll(&ended, 1, static_cast<int>(limit.count()));
  } while (ready < 0 && errno == EINTR);
  ::close(handle);
  if (ready > 0) return true;
  ::kill(pid, SIGKILL);
  return false;
}

}  // namespace

Outcome RunInChild(const std::function<std::string()>& setup, const std::function<void()>& operation,
                   std::chrono::milliseconds limit) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  // The child leaves through _exit, so it neither returns into the test runner nor flushes output
  // buffers copied from the parent.
  if (pid == 0) {
    ::close(channel[0]);
    WriteAll(channel[1], Report(setup, operation));
    ::_exit(0);
  }
  ::close(channel[1]);
  // The report is read only after the child has ended, so it has to fit into the pipe's buffer.
  const bool ended = EndsWithin(pid, limit);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::string report = ReadAll(channel[0]);
  ::close(channel[0]);

  Outcome outcome;
  // Checked first, because a child killed at the limit usually leaves an empty report too.
  if (!ended) {
    outcome.failed = true;
    outcome.code = -1;
    outcome.timedOut = true;
    outcome.message = "the child did not end within " + std::to_string(limit.count()) + " ms";
  } else if (report.empty()) {
    outcome.failed = true;
    outcome.code = -1;
    outcome.message = "the child ended without a report, status " + std::to_string(status);
  } else if (report[0] == 'S') {
    outcome.skipped = report.substr(1);
  } else if (report[0] == 'F') {
    const auto newline = report.find('\n');
    outcome.failed = true;
    // For "F27\nI/O error 27" the newline is at 3, so the code is the 2 characters from 1, and the
    // message starts at 4.
    outcome.code = std::stoi(report.substr(1, newline - 1));
    outcome.message = report.substr(newline + 1);
  } else if (report[0] == 'E') {
    outcome.failed = true;
    outcome.code = -1;
    outcome.message = report.substr(1);
  }
  return outcome;
}

std::function<std::string()> AsUser(uid_t uid, gid_t gid, std::vector<gid_t> groups) {
  return [=] {
    if (::geteuid() != 0) return std::string("only root can act as other users, so this test needs root");
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
      return std::string("cannot become user ") + std::to_string(uid);
    }
    return std::string();
  };
}

std::string AsUnprivilegedUser() {
  if (::geteuid() != 0) return "";
  constexpr uid_t kNobody = 65534;
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
    return "running as root and cannot become the user nobody, so permission bits cannot be tested";
  }
  return "";
}

LockHeldElsewhere::LockHeldElsewhere(const std::string& path, int how) {
  // Over ready the child tells whether it got the lock; release carries no data, and its closing
  // is the signal to end.
  int ready[2];
  int release[2];
  if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe failed");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    const int fd = ::open(path.c_str(), O_RDONLY);
    const char locked = fd >= 0 && ::flock(fd, how) == 0 ? 'L' : 'N';
    WriteAll(ready[1], std::string(1, locked));
    ::close(ready[1]);
    char ignored;
    // Blocks until the parent's end of release is closed. The child closed its own copy above, or
    // this read would never see the end. Exiting then drops the lock.
    while (::read(release[0], &ignored, 1) > 0) {
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  const std::string answer = ReadAll(ready[0]);
  ::close(ready[0]);
  if (answer != "L") throw std::runtime_error("the other process could not lock " + path);
}

// The pipe is closed before the wait; in the other order the child would never end. After the wait
// the lock is surely gone.
LockHeldElsewhere::~LockHeldElsewhere() {
  ::close(release_);
  ::waitpid(pid_, nullptr, 0);
}

int OpenDescriptors() {
  int count = 0;
  // The iterator's own descriptor is counted as well, so the number is meant for comparing two
  // calls.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

std::string OutputOfProgram(std::vector<std::string> argv) {
  int output[2];
  if (::pipe(output) != 0) return "pipe failed";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  // Reading before waitpid keeps the pipe drained, so a program that prints a lot cannot get stuck
  // on a full one.
  const std::string said = spawned == 0 ? ReadAll(output[0]) : std::string();
  ::close(output[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid) return "cannot run " + argv[0];
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : said + "exit status " + std::to_string(status);
}

}  // namespace talevorn::testing
