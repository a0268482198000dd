#include "toolkit/control.h"

#include <QWidget>

#include "toolkit/form.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widget_font.h"

namespace tk {

QFont detail::PixelFont(const std::string& family, int pixelHeight) {
  QFont font(detail::FromAnsi(family));
  font.setPixelSize(pixelHeight);
  return font;
}

Control::Control(Form& owner, QWidget* widget, const char* name, int left, int top, int width, int height)
    : owner_(owner), widget_(widget) {
  widget_->setObjectName(QString::fromLatin1(name));
  widget_->setGeometry(left, top, width, height);
}

// The window classes hold their controls as members, so a control goes
// before its form and takes its widget with it.
Control::~Control() { delete widget_; }

int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }
void Control::SetTop(int top) { widget_->move(widget_->x(), top); }

bool Control::Visible() const { return !widget_->isHidden(); }
void Control::SetVisible(bool visible) { widget_->setVisible(visible); }
bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }
bool Control::Focused() const { return widget_->hasFocus(); }
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::SetTabStop(bool tabStop) {
  const Qt::FocusPolicy policy = widget_->focusPolicy();
  widget_->setFocusPolicy(tabStop ? Qt::FocusPolicy(policy | Qt::TabFocus | Qt::ClickFocus)
                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

void Control::SetFont(const std::string& family, int pixelHeight) {
  widget_->setFont(detail::PixelFont(family, pixelHeight));
}

void Control::SetAccessibleName(const std::string& ansi) { widget_->setAccessibleName(detail::FromAnsi(ansi)); }

}  // namespace tk
