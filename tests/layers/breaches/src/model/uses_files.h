#include "files/story_file.h"
