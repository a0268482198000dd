#include "editing/editing_document.h"
#include "toolkit/controls.h"
#include "editor/editor_window.h"
#include <QString>
