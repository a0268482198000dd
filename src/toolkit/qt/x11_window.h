#pragma once

// What the toolkit writes to and reads from an X11 window system itself,
// where Qt does not do what the program needs. On other platforms (and
// Qt's offscreen one) both do nothing.

#include <QEvent>

class QObject;
class QWidget;

namespace tk::detail {

// Qt's X11 plugin captions a window whose title is empty with the
// application's name. A form's empty caption (a game with neither title nor
// author) must reach the window system empty: this writes it there again
// once Qt has set it. Nothing to do for a non-empty caption or a window
// that has no native window yet.
void KeepEmptyCaptionEmpty(QWidget& window);

// Posted to a top-level widget when the window manager has changed the
// frame around it (_NET_FRAME_EXTENTS), which Qt takes note of without
// telling the widget.
QEvent::Type FrameChangedEvent();

// Starts posting FrameChangedEvent for the program's windows; the watch
// lives as long as `owner`.
void WatchFrames(QObject& owner);

}  // namespace tk::detail
