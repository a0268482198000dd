/*
 * Runs OnTimer through Dispatch when a single-shot QTimer held in Impl fires.
 */
#include "toolkit/timer.h"

#include <QTimer>

#include "toolkit/messages.h"

namespace tk {

struct Timer::Impl {
  QTimer timer;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {
  impl_->timer.setSingleShot(true);
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
    if (OnTimer) Dispatch(OnTimer);
  });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Timer::~Timer() = default;

void Timer::Start(int milliseconds) { impl_->timer.start(milliseconds); }

void Timer::Stop() { impl_->timer.stop(); }

bool Timer::Active() const { return impl_->timer.isActive(); }

}  // namespace tk
