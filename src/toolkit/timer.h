#pragma once

// A single-shot timer on the message loop: OnTimer runs through the
// dispatch once the time given to the last Start has passed, unless Stop
// came first.

#include <functional>
#include <memory>

namespace tk {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Starts the timer again from now.
  void Start(int milliseconds);
  void Stop();
  bool Active() const;

  std::function<void()> OnTimer;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tk
