#include <QCheckBox>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

CheckBox::CheckBox(Form& owner, const char* name, int left, int top, int width, int height,
                   const std::string& caption)
    : Control(owner, new QCheckBox(detail::FromAnsi(caption), owner.Widget()), name, left, top, width, height) {}

bool CheckBox::Checked() const { return static_cast<QCheckBox*>(widget_)->isChecked(); }

void CheckBox::SetChecked(bool checked) { static_cast<QCheckBox*>(widget_)->setChecked(checked); }

}  // namespace tk
