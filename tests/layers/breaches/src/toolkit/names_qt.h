// A QWidget named in a comment is no breach.
#include "toolkit/qt/form_window.h"
class QAbstractButton;
QWidget* Widget();
