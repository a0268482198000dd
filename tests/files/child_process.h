#pragma once

// Conditions that a test cannot set up in its own process (another user, a
// lowered limit, a lock held by someone else) are set up in a forked child.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace talevorn::testing {

// How an operation ended in the child.
struct Outcome {
  std::string skipped;  // why the child could not set up the condition; empty when it could
  bool failed = false;  // the operation threw
  int code = 0;         // FileError::code(), or -1 for another exception or a crash
  std::string message;
  bool timedOut = false;  // the child was still running at the time limit, and was killed
};

// Runs setup, then operation, in a forked child. setup returns "" once the
// condition is in place, or the reason it cannot be. Waits for the child to
// end, at most for `limit`.
Outcome RunInChild(const std::function<std::string()>& setup, const std::function<void()>& operation,
                   std::chrono::milliseconds limit = std::chrono::minutes(2));

// Runs a program of the tests (argv[0] its path) in a process of its own,
// for what must not depend on what other tests left in memory: what it
// printed, followed by its exit status unless it ended with 0.
std::string OutputOfProgram(std::vector<std::string> argv);

// A setup that makes the child another user: uid and gid, with the
// supplementary groups. Only root can; any other user gets the reason.
std::function<std::string()> AsUser(uid_t uid, gid_t gid, std::vector<gid_t> groups = {});

// A setup that takes away root's right to ignore permission bits by becoming
// the user nobody (65534); for any other user the bits already apply.
std::string AsUnprivilegedUser();

// Holds an flock (LOCK_SH or LOCK_EX) on a file from another process for as
// long as the object lives.
class LockHeldElsewhere {
 public:
  LockHeldElsewhere(const std::string& path, int how);
  ~LockHeldElsewhere();
  LockHeldElsewhere(const LockHeldElsewhere&) = delete;
  LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

 private:
  int pid_ = -1;
  int release_ = -1;  // closing it lets the child go
};

// The number of file descriptors this process has open.
int OpenDescriptors();

}  // namespace talevorn::testing
