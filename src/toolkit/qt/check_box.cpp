/*
 * Makes a Qt check box a toolkit control; the widget itself holds the checked state, so reading
 * and setting go straight to it.
 */
#include <QCheckBox>

#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

CheckBox::CheckBox(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption)
    : Control(owner, new detail::Native(new QCheckBox(detail::FromAnsi(caption), detail::WindowOf(owner))), name, left,
              top, width, height) {
  // toggled follows a click and SetChecked alike, but only when the state really changes: checking
  // a checked box runs no OnChange.
  QObject::connect(static_cast<QCheckBox*>(detail::WidgetOf(*this)), &QCheckBox::toggled, [this] {
    if (OnChange) Dispatch(OnChange);
  });
}

bool CheckBox::Checked() const { return static_cast<QCheckBox*>(detail::WidgetOf(*this))->isChecked(); }

void CheckBox::SetChecked(bool checked) { static_cast<QCheckBox*>(detail::WidgetOf(*this))->setChecked(checked); }

}  // namespace tk
