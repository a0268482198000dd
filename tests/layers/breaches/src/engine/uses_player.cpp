#include "files/story_file.h"
#include "player/option_stack.h"
