#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace tk::detail {

// The frame around the window as the window system reports it now.
QMargins WindowSystemFrame(const QWidget& window);

// Keeps a top-level window at the primary screen's centre, frame included,
// from when it is placed until the user moves it. A window manager frames a
// window only after it comes up, and what the window system reports of the
// frame meanwhile may be part of it only, so the window is placed again
// whenever its frame changes while it is followed.
//
// The window system reports each position the window was given, and under
// load a report may come after the program has put the window elsewhere: a
// report of a position the window has had since it was placed is late news,
// never the user's move. Only a position the window has not had yet ends
// the following.
//
// It also knows where the window stands (where it was placed, or moved to by
// the user or the program since), so that a window shown again comes up
// there, even when a late report left Qt believing an earlier place.
class DesktopCentring {
 public:
  // `frameOf` tells the frame; tests stand in for the window manager there.
  explicit DesktopCentring(std::function<QMargins(const QWidget&)> frameOf = WindowSystemFrame)
      : frameOf_(std::move(frameOf)) {}

  // Centres the window with the frame known so far, and follows its frame.
  void Place(QWidget& window);
  // The window's position changed: `reported` by the window system (the
  // user's move, or a late report of an earlier one), or set by the program.
  void Moved(QWidget& window, bool reported);
  // The window was activated or got another frame.
  void FrameMayHaveChanged(QWidget& window);
  // Hidden, the window comes up again where it was.
  void Stop();
  // Before the window is shown again: puts it where it stood when it was hidden.
  void ComeBack(QWidget& window) const;

 private:
  void Remember(QPoint position);

  std::function<QMargins(const QWidget&)> frameOf_;
  bool following_ = false;
  QMargins frame_;
  QPoint placed_;  // the client area's top-left corner
  // Where the client area has stood since the window was placed: the
  // position it had then, and every one the program gave it since.
  QList<QPoint> positions_;
  // Where the client area stands, once the window has been placed.
  std::optional<QPoint> standing_;
};

}  // namespace tk::detail
