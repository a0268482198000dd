#include "toolkit/qt/desktop_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace tk::detail {

// Asked of the native window: the widget's own idea of its frame is taken
// once and kept until the window moves, which may be never.
QMargins WindowSystemFrame(const QWidget& window) {
  const QWindow* native = window.windowHandle();
  return native == nullptr ? QMargins() : native->frameMargins();
}

void DesktopCentring::Place(QWidget& window) {
  // Where the window stands now may still be reported once it is moved.
  if (!following_) positions_.clear();
  Remember(window.geometry().topLeft());
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  frame_ = frameOf_(window);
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
  Remember(placed_);
  standing_ = placed_;
  window.setGeometry(QRect(placed_, client));
  following_ = true;
}

void DesktopCentring::Moved(QWidget& window, bool reported) {
  const QPoint at = window.geometry().topLeft();
  if (!following_) {
    // A hidden window's place is the one it had as it was hidden.
    if (standing_ && window.isVisible()) standing_ = at;
    return;
  }
  if (frameOf_(window) != frame_) {
    Place(window);
  } else if (!reported) {
    Remember(at);
    standing_ = at;
  } else if (!positions_.contains(at)) {
    // Moved by someone else (the user, through the window manager): it stays there.
    following_ = false;
    standing_ = at;
  }
}

void DesktopCentring::FrameMayHaveChanged(QWidget& window) {
  if (following_ && frameOf_(window) != frame_) Place(window);
}

void DesktopCentring::Stop() {
  following_ = false;
  positions_.clear();
}

void DesktopCentring::ComeBack(QWidget& window) const {
  if (standing_ && window.geometry().topLeft() != *standing_) window.setGeometry(QRect(*standing_, window.size()));
}

void DesktopCentring::Remember(QPoint position) {
  if (!positions_.contains(position)) positions_.append(position);
}

}  // namespace tk::detail
