#include "history/history_window.h"
#include "editing/editing_document.h"
#include "toolkit/list_view.h"
