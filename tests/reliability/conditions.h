#pragma once

// Failure conditions made for real on this machine, each in force while its
// object lives: a size limit for files, a user whom permission bits bind,
// no file descriptor left, and a lock held by another process.

#include <sys/resource.h>

#include <string>
#include <vector>

namespace talevorn::testing {

// A file cannot grow past `bytes`. The write that would pass the limit
// fails with EFBIG as long as the program ignores SIGXFSZ, which its start
// does (StartWithEditorShown, as main).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
};

// A command that does not return within the limit would hang the test run:
// the process ends with a message instead.
class ReturnsWithin {
 public:
  explicit ReturnsWithin(unsigned seconds);
  ~ReturnsWithin();
  ReturnsWithin(const ReturnsWithin&) = delete;
  ReturnsWithin& operator=(const ReturnsWithin&) = delete;
};

// The process acts as the user nobody, whom permission bits bind (root
// ignores them), and becomes root again afterwards. Any other user is bound
// by the bits already and stays as it is.
class UnprivilegedUser {
 public:
  UnprivilegedUser();
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  // Empty when in force, else why it could not be made.
  const std::string& failure() const { return failure_; }

 private:
  bool dropped_ = false;
  std::string failure_;
};

// Every file descriptor the process may open is taken.
class DescriptorsUsedUp {
 public:
  DescriptorsUsedUp();
  ~DescriptorsUsedUp();
  DescriptorsUsedUp(const DescriptorsUsedUp&) = delete;
  DescriptorsUsedUp& operator=(const DescriptorsUsedUp&) = delete;

 private:
  rlimit previous_{};
  std::vector<int> taken_;
};

// Another process holds an flock (LOCK_SH or LOCK_EX) on the file.
class LockedElsewhere {
 public:
  LockedElsewhere(const std::string& path, int how);
  ~LockedElsewhere();
  LockedElsewhere(const LockedElsewhere&) = delete;
  LockedElsewhere& operator=(const LockedElsewhere&) = delete;

 private:
  int child_ = -1;
  int release_ = -1;  // closing it lets the child end
};

}  // namespace talevorn::testing
