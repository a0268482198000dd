#include "files/project_file.h"
#include "engine/engine.h"
