#include "toolkit/testing/widgets.h"

#include "toolkit/controls.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/up_down_widget.h"

namespace tk::testing {

QWidget* Widget(const Control& control) { return detail::WidgetOf(control); }

QWidget* Window(const Form& form) { return detail::WindowOf(form); }

QAbstractButton* UpArrow(const UpDown& upDown) { return static_cast<UpDownWidget*>(detail::WidgetOf(upDown))->up; }

QAbstractButton* DownArrow(const UpDown& upDown) { return static_cast<UpDownWidget*>(detail::WidgetOf(upDown))->down; }

}  // namespace tk::testing
