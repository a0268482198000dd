/*
 * Talks to the X server directly about window captions and frames. WatchFrames installs a filter
 * on the native events; when a top-level window's frame extents change, the filter posts an event
 * of type FrameChangedEvent to that window's widget. KeepEmptyCaptionEmpty writes empty caption
 * properties itself. Both do nothing when the application does not run on X11.
 */
#include "toolkit/qt/x11_window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tk::detail {
namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

// Waits for the server's answer. The reply is allocated with malloc, so free releases it; a failed
// request gives XCB_ATOM_NONE, which callers test for.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Sees the X events before Qt handles them. The event posted here arrives
// after Qt has handled the property change, so the widget then sees the
// new frame.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  // As a child of the owner, the watch is deleted with it, and the destructor then takes the
  // filter out.
  FrameWatch(QObject& owner, xcb_atom_t frameExtents) : QObject(&owner), frameExtents_(frameExtents) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom != frameExtents_) return false;
    // The lookup gives null for a window that belongs to no widget of this process.
    if (QWidget* window = QWidget::find(static_cast<WId>(property->window)); window != nullptr && window->isWindow())
      QCoreApplication::postEvent(window, new QEvent(FrameChangedEvent()));
    // False lets Qt handle the event as usual; this filter only looks on.
    return false;
  }

 private:
  xcb_atom_t frameExtents_;
};

}  // namespace

void KeepEmptyCaptionEmpty(QWidget& window) {
  // The internal id is tested because winId() would create the native window if there were none
  // yet.
  if (!window.windowTitle().isEmpty() || window.internalWinId() == 0) return;
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  static const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
  static const xcb_atom_t utf8String = Atom(connection, "UTF8_STRING");
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (netWmName != XCB_ATOM_NONE && utf8String != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8String, 8, 0, nullptr);
  // Both properties are written, as a window manager may read the older WM_NAME when _NET_WM_NAME
  // is missing.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
  // Requests wait in a buffer on this side until they are flushed.
  xcb_flush(connection);
}

QEvent::Type FrameChangedEvent() {
  // Registered on the first call and kept, so the sender and the receivers compare the same
  // number.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void WatchFrames(QObject& owner) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  const xcb_atom_t frameExtents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (frameExtents != XCB_ATOM_NONE) new FrameWatch(owner, frameExtents);
}

}  // namespace tk::detail
