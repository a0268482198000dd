/*
 * Wraps a QLabel as a toolkit control, converting captions from the program's ANSI strings to Qt's
 * text and back.
 */
#include <QLabel>

#include "toolkit/controls.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

namespace {

Qt::Alignment Horizontal(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

QLabel* MakeLabel(QWidget* parent, const std::string& caption, Alignment alignment) {
  auto* label = new QLabel(parent);
  // Left to guess the format, QLabel would render a caption such as "<b>x</b>" as markup instead
  // of showing it as written.
  label->setTextFormat(Qt::PlainText);
  label->setText(detail::FromAnsi(caption));
  label->setAlignment(Horizontal(alignment) | Qt::AlignVCenter);
  label->setWordWrap(false);
  return label;
}

}  // namespace

Label::Label(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption,
             Alignment alignment)
    : Control(owner, new detail::Native(MakeLabel(detail::WindowOf(owner), caption, alignment)), name, left, top, width,
              height) {}

// The cast holds because the constructor gives the control a widget from MakeLabel.
std::string Label::Caption() const { return detail::ToAnsi(static_cast<QLabel*>(detail::WidgetOf(*this))->text()); }

void Label::SetCaption(const std::string& ansi) {
  static_cast<QLabel*>(detail::WidgetOf(*this))->setText(detail::FromAnsi(ansi));
}

}  // namespace tk
