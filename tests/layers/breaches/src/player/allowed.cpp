#include "engine/engine.h"
#include "toolkit/controls.h"
