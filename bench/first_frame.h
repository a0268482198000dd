#pragma once

// The point at which the start-up figures stop the clock, the same for the
// program and for the peer it is measured against: the window has been
// painted and its first frame flushed. Qt flushes a window's frame in the
// same pass of the event loop that paints it, so a pass queued after the
// window's first paint event runs once the frame is out.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace talevorn::bench {

class FirstFrame : public QObject {
 public:
  // then runs, once, on the first pass of the event loop after the window
  // (the object for which isWindow holds) was painted and ready() held.
  FirstFrame(std::function<bool(const QObject*)> isWindow, std::function<bool()> ready, std::function<void()> then)
      : QObject(QCoreApplication::instance()), isWindow_(std::move(isWindow)), ready_(std::move(ready)), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(0, this, [this] { Check(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_ && isWindow_(watched)) painted_ = true;
    return false;
  }

 private:
  void Check() {
    if (!painted_ || !ready_()) {
      QTimer::singleShot(0, this, [this] { Check(); });
      return;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { then_(); });
  }

  std::function<bool(const QObject*)> isWindow_;
  std::function<bool()> ready_;
  std::function<void()> then_;
  bool painted_ = false;
};

}  // namespace talevorn::bench
