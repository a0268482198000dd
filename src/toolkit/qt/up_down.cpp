/*
 * Builds the up-down control from two arrow buttons that step a position kept in UpDownWidget. A
 * click changes the position by one within min and max and then runs OnClick through Dispatch,
 * which shows a handler's exception as an error box. SetPosition keeps to the same limits but does
 * not run OnClick.
 */
#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/up_down_widget.h"

namespace tk {

namespace {

QToolButton* Arrow(QWidget* parent, Qt::ArrowType direction) {
  auto* arrow = new QToolButton(parent);
  arrow->setArrowType(direction);
  // Holding an arrow down keeps stepping, as an up-down control does.
  arrow->setAutoRepeat(true);
  arrow->setFocusPolicy(Qt::NoFocus);
  return arrow;
}

UpDownWidget& Pair(QWidget* widget) { return *static_cast<UpDownWidget*>(widget); }

}  // namespace

// The upper limit is raised to min if it lies below, since std::clamp needs an ordered range: min
// 5 and max 2 give a control fixed at 5.
UpDownWidget::UpDownWidget(QWidget* parent, int min, int max)
    : QWidget(parent),
      up(Arrow(this, Qt::UpArrow)),
      down(Arrow(this, Qt::DownArrow)),
      min(min),
      max(std::max(min, max)),
      position(min) {
  setFocusPolicy(Qt::NoFocus);
}

void UpDownWidget::resizeEvent(QResizeEvent*) { PlaceArrows(); }

void UpDownWidget::PlaceArrows() {
  // The lower arrow takes the odd pixel: a height of 25 is split into 12 and 13.
  const int upper = height() / 2;
  up->setGeometry(0, 0, width(), upper);
  down->setGeometry(0, upper, width(), height() - upper);
}

UpDown::UpDown(Form& owner, const char* name, int left, int top, int width, int height, int min, int max)
    : Control(owner, new detail::Native(new UpDownWidget(detail::WindowOf(owner), min, max)), name, left, top, width,
              height) {
  UpDownWidget& pair = Pair(detail::WidgetOf(*this));
  // Qt holds back the resize event of a hidden widget until it is shown, so the arrows are placed
  // here at once.
  pair.PlaceArrows();
  pair.up->setObjectName(QString::fromLatin1(name) + QStringLiteral("Up"));
  pair.down->setObjectName(QString::fromLatin1(name) + QStringLiteral("Down"));
  const auto step = [this](int by) {
    UpDownWidget& arrows = Pair(detail::WidgetOf(*this));
    const int next = std::clamp(arrows.position + by, arrows.min, arrows.max);
    // At a limit nothing changes, so OnClick does not run, however long the arrow is held.
    if (next == arrows.position) return;
    // Stored before OnClick runs, so that the handler reads the new value from Position().
    arrows.position = next;
    if (OnClick) Dispatch(OnClick);
  };
  QObject::connect(pair.up, &QToolButton::clicked, &pair, [step] { step(1); });
  QObject::connect(pair.down, &QToolButton::clicked, &pair, [step] { step(-1); });
}

int UpDown::Position() const { return Pair(detail::WidgetOf(*this)).position; }

void UpDown::SetPosition(int position) {
  UpDownWidget& pair = Pair(detail::WidgetOf(*this));
  pair.position = std::clamp(position, pair.min, pair.max);
}

}  // namespace tk
