/*
 * Puts process-wide conditions in force in constructors and takes them away in destructors:
 * resource limits, an alarm, another effective user, and a forked child holding a file lock.
 * Failing limit, pipe or fork calls throw, while a failed change of user is only recorded for the
 * caller to read.
 */
#include "conditions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace talevorn::testing {
namespace {

constexpr uid_t kNobody = 65534;
// Descriptors left to the process beyond those it has open when the limit is lowered.
constexpr rlim_t kSpareDescriptors = 16;

// Call it straight after the failing call, before anything else can overwrite errno.
[[noreturn]] void SystemFailure(const char* call) {
  throw std::runtime_error(std::string(call) + ": " + std::strerror(errno));
}

// F_GETFD fails on a number that is not open. The result is -1 if none below 4096 is.
int HighestOpenDescriptor() {
  int highest = -1;
  for (int fd = 0; fd < 4096; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) highest = fd;
  }
  return highest;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) SystemFailure("getrlimit");
  // Only the soft limit moves; lowering the hard one could not be undone without privilege.
  const rlimit limit{bytes, previous_.rlim_max};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) SystemFailure("setrlimit");
}

FileSizeLimit::~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }

ReturnsWithin::ReturnsWithin(unsigned seconds) {
  // The handler may interrupt any code, so it uses only async-signal-safe calls.
  std::signal(SIGALRM, [](int) {
    constexpr char kMessage[] = "the command did not return within its time limit\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    ::_exit(1);
  });
  ::alarm(seconds);
}

// The alarm is cancelled first, because the default action of SIGALRM ends the process.
ReturnsWithin::~ReturnsWithin() {
  ::alarm(0);
  std::signal(SIGALRM, SIG_DFL);
}

UnprivilegedUser::UnprivilegedUser() {
  if (::geteuid() != 0) return;
  // The group goes first: without effective user 0, setegid to another group would be refused. The
  // destructor takes the reverse order.
  if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) {
    failure_ = std::string("cannot act as the user nobody: ") + std::strerror(errno);
    ::setegid(0);
    return;
  }
  dropped_ = true;
}

UnprivilegedUser::~UnprivilegedUser() {
  if (!dropped_) return;
  if (::seteuid(0) != 0 || ::setegid(0) != 0) std::terminate();
}

DescriptorsUsedUp::DescriptorsUsedUp() {
  if (::getrlimit(RLIMIT_NOFILE, &previous_) != 0) SystemFailure("getrlimit");
  // With 7 as the highest open descriptor, the limit becomes 7 + 1 + 16 = 24, so the loop below
  // stays short.
  const rlim_t soft = std::min<rlim_t>(previous_.rlim_cur, HighestOpenDescriptor() + 1 + kSpareDescriptors);
  const rlimit limit{soft, previous_.rlim_max};
  if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) SystemFailure("setrlimit");
  for (;;) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) break;
    taken_.push_back(fd);
  }
  // EMFILE is the process's own limit; any other error means the condition was not reached.
  if (errno != EMFILE) SystemFailure("open");
}

DescriptorsUsedUp::~DescriptorsUsedUp() {
  for (int fd : taken_) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &previous_);
}

LockedElsewhere::LockedElsewhere(const std::string& path, int how) {
  int ready[2];
  int release[2];
  if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(release, O_CLOEXEC) != 0) SystemFailure("pipe2");
  child_ = ::fork();
  if (child_ < 0) SystemFailure("fork");
  if (child_ == 0) {
    // Only system calls here: the parent's other threads do not exist in the child.
    ::close(ready[0]);
    ::close(release[1]);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const char locked = fd >= 0 && ::flock(fd, how) == 0 ? 'y' : 'n';
    if (::write(ready[1], &locked, 1) != 1) ::_exit(1);
    char ignored;
    // Blocks until the parent closes its end or dies. The child closed its own copy of release[1],
    // without which end of file would never come.
    while (::read(release[0], &ignored, 1) < 0 && errno == EINTR) {
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_ = release[1];
  // Stays 'n' if the child dies without reporting.
  char locked = 'n';
  while (::read(ready[0], &locked, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);
  if (locked != 'y') {
    ::close(release_);
    ::waitpid(child_, nullptr, 0);
    throw std::runtime_error("the other process could not lock " + path);
  }
}

// Closing comes first, or waitpid would wait forever. Once the child is reaped, its lock is gone.
LockedElsewhere::~LockedElsewhere() {
  ::close(release_);
  int status = 0;
  ::waitpid(child_, &status, 0);
}

}  // namespace talevorn::testing
