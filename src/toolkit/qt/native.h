#pragma once

#include <QWidget>

#include "toolkit/control.h"

namespace tk::detail {

// The Qt widget behind a control, which the control owns.
class Native {
 public:
  explicit Native(QWidget* widget) : widget_(widget) {}
  // A widget going away may still signal a change (a text box's document
  // as its highlighter leaves it), and the control's handlers are gone by
  // then: it says nothing more.
  ~Native() {
    widget_->blockSignals(true);
    delete widget_;
  }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  QWidget* Widget() const { return widget_; }

 private:
  QWidget* const widget_;
};

inline QWidget* WidgetOf(const Control& control) { return control.Handle().Widget(); }

}  // namespace tk::detail
