#include <QWidget>
#include <xcb/xcb.h>
#include "toolkit/form.h"
