#include "editor/editor_window.h"
#include "help/help_window.h"
#include "icons/talevorn.xpm"
#include "editing/editing_document.h"
