#include "toolkit/qt/desktop_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tk::detail {
namespace {

// As the window system reports it now: the widget's own idea of its frame
// is taken once and kept until the window moves, which may be never.
QMargins FrameOf(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  return native == nullptr ? QMargins() : native->frameMargins();
}

}  // namespace

void DesktopCentring::Place(QWidget& window) {
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  frame_ = FrameOf(window);
  // The client size is fixed (a form's layout, a message box once laid
  // out); only the frame comes from the window system, which may report it
  // while the client geometry is still unset.
  const QSize client = window.minimumSize() == window.maximumSize() ? window.minimumSize() : window.size();
  const QSize outer = client.grownBy(frame_);
  const QPoint frameAt = desktop.topLeft() + QPoint(std::max(0, (desktop.width() - outer.width()) / 2),
                                                    std::max(0, (desktop.height() - outer.height()) / 2));
  // The client area's place, which does not depend on what the widget
  // believes its frame to be.
  placed_ = frameAt + QPoint(frame_.left(), frame_.top());
  window.setGeometry(QRect(placed_, client));
  following_ = true;
}

void DesktopCentring::FrameMayHaveChanged(QWidget& window) {
  if (!following_) return;
  if (FrameOf(window) != frame_) {
    Place(window);
  } else if (window.geometry().topLeft() != placed_) {
    // Moved by someone else (the user, through the window manager): it stays there.
    following_ = false;
  }
}

}  // namespace tk::detail
