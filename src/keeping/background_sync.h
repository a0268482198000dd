#pragma once

// fdatasync of files (fsync of folders) on a thread of its own, so that the
// window's thread never waits for the disk: what was written is safe from a
// crash of the program once write() returned, and on the disk, safe from a
// power cut, a moment later. Files are synced in the order they were asked
// for; a file asked for again while it is the last one waiting is synced
// once for both.

#include <condition_variable>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <thread>

#include <sys/types.h>

namespace talevorn {

class BackgroundSync {
 public:
  BackgroundSync();
  // Syncs what is still requested, then stops.
  ~BackgroundSync();
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;

  // The files behind the descriptors (which the caller keeps) are synced
  // soon, one after the other, after those asked for before.
  void Request(std::initializer_list<int> fds);
  // Waits until everything requested is synced.
  void Wait();
  // The errno of the first sync that failed since the last call; 0 for none.
  int TakeFailure();

 private:
  struct Pending {
    dev_t device;
    ino_t inode;
    int fd;  // a descriptor of its own, closed once synced
  };

  void Run();

  std::mutex mutex_;
  std::condition_variable requested_, synced_;
  std::deque<Pending> pending_;
  bool busy_ = false;
  bool stopping_ = false;
  int failure_ = 0;
  std::thread thread_;
};

}  // namespace talevorn
