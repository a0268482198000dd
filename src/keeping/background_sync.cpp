#include "keeping/background_sync.h"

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

void BackgroundSync::Request(int fd) {
  const int own = ::dup(fd);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (own < 0) {
      if (failure_ == 0) failure_ = errno;
      return;
    }
    // The file written since the pending request was made: one sync does for both.
    if (pending_ >= 0) ::close(pending_);
    pending_ = own;
  }
  requested_.notify_one();
}

void BackgroundSync::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  synced_.wait(lock, [this] { return pending_ < 0 && !busy_; });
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
    requested_.wait(lock, [this] { return pending_ >= 0 || stopping_; });
    if (pending_ < 0) return;
    const int fd = pending_;
    pending_ = -1;
    busy_ = true;
    lock.unlock();
    int failed = 0;
    if (::fdatasync(fd) != 0) failed = errno;
    ::close(fd);
    lock.lock();
    if (failed != 0 && failure_ == 0) failure_ = failed;
    busy_ = false;
    synced_.notify_all();
  }
}

}  // namespace talevorn
