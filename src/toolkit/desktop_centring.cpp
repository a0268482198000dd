#include "toolkit/desktop_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tk::detail {
namespace {

QMargins FrameOf(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                  outer.bottom() - client.bottom());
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
  placed_ = desktop.topLeft() + QPoint(std::max(0, (desktop.width() - outer.width()) / 2),
                                       std::max(0, (desktop.height() - outer.height()) / 2));
  window.move(placed_);
  following_ = true;
}

void DesktopCentring::FrameMayHaveChanged(QWidget& window) {
  if (!following_) return;
  if (FrameOf(window) != frame_) {
    Place(window);
  } else if (window.frameGeometry().topLeft() != placed_) {
    // Moved by someone else (the user, through the window manager): it stays there.
    following_ = false;
  }
}

}  // namespace tk::detail
