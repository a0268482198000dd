#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qt/button_widget.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/long_text.h"
#include "toolkit/qt/native.h"

namespace tk {

namespace {

ButtonWidget& Push(QWidget* widget) { return *static_cast<ButtonWidget*>(widget); }

}  // namespace

void ButtonWidget::SetCaption(const std::string& ansi) {
  ansi_ = ansi;
  caption_ = detail::StartOf(ansi, detail::kLongestShownLine);
  Fit();
}

void ButtonWidget::Fit() {
  QStyleOptionButton option;
  initStyleOption(&option);
  // Where the style draws the caption, less the margins it keeps beside it.
  const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() -
                   style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
  const QFontMetrics metrics(font());
  const bool fits = metrics.horizontalAdvance(caption_) <= room;
  const QString shown = fits ? caption_ : metrics.elidedText(caption_, Qt::ElideRight, room);
  // A caption shows as written: an "&" in an option's caption is part of the
  // story's text, not a keyboard shortcut.
  setText(QString(shown).replace(u'&', QStringLiteral("&&")));
  setToolTip(fits ? QString() : caption_);
  setAccessibleDescription(fits ? QString() : caption_);
}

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

void ButtonWidget::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Fit();
}

void ButtonWidget::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Fit();
}

Button::Button(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption)
    : Control(owner, new detail::Native(new ButtonWidget(detail::WindowOf(owner))), name, left, top, width, height) {
  ButtonWidget& button = Push(detail::WidgetOf(*this));
  button.SetCaption(caption);
  // Enter and Esc press no button of a window: only Enter on the focused one.
  button.setAutoDefault(false);
  button.setDefault(false);
  QObject::connect(&button, &QPushButton::clicked, &button, [this] {
    if (OnClick) Dispatch(OnClick);
  });
}

std::string Button::Caption() const { return Push(detail::WidgetOf(*this)).Caption(); }

void Button::SetCaption(const std::string& ansi) { Push(detail::WidgetOf(*this)).SetCaption(ansi); }

}  // namespace tk
