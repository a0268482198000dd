#pragma once

// fdatasync of a file on a thread of its own, so that the window's thread
// never waits for the disk: what was written is safe from a crash of the
// program once write() returned, and on the disk, safe from a power cut,
// a moment later. Requests that come while one is synced are taken
// together.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace talevorn {

class BackgroundSync {
 public:
  BackgroundSync();
  // Syncs what is still requested, then stops.
  ~BackgroundSync();
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;

  // The file behind fd (which the caller keeps) is synced soon.
  void Request(int fd);
  // Waits until everything requested is synced.
  void Wait();
  // The errno of the first sync that failed since the last call; 0 for none.
  int TakeFailure();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable requested_, synced_;
  int pending_ = -1;  // a descriptor of its own, closed once synced
  bool busy_ = false;
  bool stopping_ = false;
  int failure_ = 0;
  std::thread thread_;
};

}  // namespace talevorn
