#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace tk::detail {

// Keeps a top-level window at the primary screen's centre, frame included,
// from when it is placed until it is moved from there. A window manager
// frames a window only after it comes up, and what the window system
// reports of the frame meanwhile may be part of it only, so the window is
// placed again whenever its frame changes while it stands where it was put.
class DesktopCentring {
 public:
  // Centres the window with the frame known so far, and follows its frame.
  void Place(QWidget& window);
  // The window moved, was activated or got another frame.
  void FrameMayHaveChanged(QWidget& window);
  // Hidden, the window comes up again where it was.
  void Stop() { following_ = false; }

 private:
  bool following_ = false;
  QMargins frame_;
  QPoint placed_;  // the client area's top-left corner
};

}  // namespace tk::detail
