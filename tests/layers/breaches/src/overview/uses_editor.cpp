#include "check/story_check.h"
#include "editor/editor_window.h"
