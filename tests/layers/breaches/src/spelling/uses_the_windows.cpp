#include "files/story_file.h"
#include "toolkit/controls.h"
#include "editor/editor_window.h"
