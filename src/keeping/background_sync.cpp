#include "keeping/background_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace talevorn {

BackgroundSync::BackgroundSync() : thread_([this] { Run(); }) {}

BackgroundSync::~BackgroundSync() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  requested_.notify_one();
  thread_.join();
}

void BackgroundSync::Request(std::initializer_list<int> fds) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const int fd : fds) {
      struct stat st {};
      const int own = ::fstat(fd, &st) == 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
      if (own < 0) {
        if (failure_ == 0) failure_ = errno;
        continue;
      }
      // The last one waiting is synced after what was written to it now, and
      // after everything before it: one sync does for both requests.
      if (!pending_.empty() && pending_.back().device == st.st_dev && pending_.back().inode == st.st_ino) {
        ::close(own);
        continue;
      }
      pending_.push_back({st.st_dev, st.st_ino, own});
    }
  }
  requested_.notify_one();
}

void BackgroundSync::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  synced_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

int BackgroundSync::TakeFailure() {
  const std::lock_guard<std::mutex> lock(mutex_);
  const int failure = failure_;
  failure_ = 0;
  return failure;
}

void BackgroundSync::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    requested_.wait(lock, [this] { return !pending_.empty() || stopping_; });
    if (pending_.empty()) return;
    const int fd = pending_.front().fd;
    pending_.pop_front();
    busy_ = true;
    lock.unlock();
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    int failed = 0;
    // A folder's entries are what fsync of it keeps; a file's data, fdatasync.
    if ((folder ? ::fsync(fd) : ::fdatasync(fd)) != 0 && !(folder && errno == EINVAL)) failed = errno;
    ::close(fd);
    lock.lock();
    if (failed != 0 && failure_ == 0) failure_ = failed;
    busy_ = false;
    synced_.notify_all();
  }
}

}  // namespace talevorn
