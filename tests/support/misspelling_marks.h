#pragma once

// What a text control shows of its misspelling marks: the red of the wavy
// line, counted in the control's own picture of itself.

#include <QRect>

class QWidget;

namespace tk_test {

// Pixels of a clear red within the area of the widget (all of it by default).
int RedPixels(QWidget* widget, QRect area = {});

}  // namespace tk_test
