#include <QPushButton>

#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qt/button_widget.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

namespace {

QPushButton& Push(QWidget* widget) { return *static_cast<QPushButton*>(widget); }

// A caption shows as written: an "&" in an option's caption is part of the
// story's text, not a keyboard shortcut.
QString Shown(const std::string& ansi) { return detail::FromAnsi(ansi).replace(u'&', QStringLiteral("&&")); }

}  // namespace

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (!enter || modifiers != Qt::NoModifier) {
    QPushButton::keyPressEvent(event);
    return;
  }
  // Held down, it clicks once, as Space does.
  if (!event->isAutoRepeat()) click();
  event->accept();
}

Button::Button(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption)
    : Control(owner, new detail::Native(new ButtonWidget(detail::WindowOf(owner))), name, left, top, width, height) {
  QPushButton& button = Push(detail::WidgetOf(*this));
  button.setText(Shown(caption));
  // Enter and Esc press no button of a window: only Enter on the focused one.
  button.setAutoDefault(false);
  button.setDefault(false);
  QObject::connect(&button, &QPushButton::clicked, &button, [this] {
    if (OnClick) Dispatch(OnClick);
  });
}

std::string Button::Caption() const {
  return detail::ToAnsi(Push(detail::WidgetOf(*this)).text().replace(QStringLiteral("&&"), QStringLiteral("&")));
}

void Button::SetCaption(const std::string& ansi) { Push(detail::WidgetOf(*this)).setText(Shown(ansi)); }

}  // namespace tk
