#include "toolkit/control.h"

#include <QWidget>

#include "toolkit/qt/native.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widget_font.h"

namespace tk {

QFont detail::PixelFont(const std::string& family, int pixelHeight) {
  QFont font(detail::FromAnsi(family));
  font.setPixelSize(pixelHeight);
  // The windows show Windows-1250 text, Latin letters with their marks
  // precomposed: shaping would only kern it, and skipping it lays a long
  // text out in about half the time.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

Control::Control(Form& owner, detail::Native* native, const char* name, int left, int top, int width, int height)
    : owner_(owner), native_(native) {
  native_->Widget()->setObjectName(QString::fromLatin1(name));
  native_->Widget()->setGeometry(left, top, width, height);
}

// The window classes hold their controls as members, so a control goes
// before its form and takes its widget with it.
Control::~Control() = default;

int Control::Left() const { return native_->Widget()->x(); }
int Control::Top() const { return native_->Widget()->y(); }
int Control::Width() const { return native_->Widget()->width(); }
int Control::Height() const { return native_->Widget()->height(); }
void Control::SetTop(int top) { native_->Widget()->move(native_->Widget()->x(), top); }

bool Control::Visible() const { return !native_->Widget()->isHidden(); }
void Control::SetVisible(bool visible) { native_->Widget()->setVisible(visible); }
bool Control::Enabled() const { return native_->Widget()->isEnabled(); }
void Control::SetEnabled(bool enabled) { native_->Widget()->setEnabled(enabled); }
bool Control::Focused() const { return native_->Widget()->hasFocus(); }
void Control::SetFocus() { native_->Widget()->setFocus(Qt::OtherFocusReason); }

void Control::SetTabStop(bool tabStop) {
  const Qt::FocusPolicy policy = native_->Widget()->focusPolicy();
  native_->Widget()->setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus | Qt::ClickFocus)
                                            : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

void Control::SetFont(const std::string& family, int pixelHeight) {
  native_->Widget()->setFont(detail::PixelFont(family, pixelHeight));
}

void Control::SetAccessibleName(const std::string& ansi) {
  native_->Widget()->setAccessibleName(detail::FromAnsi(ansi));
}

}  // namespace tk
