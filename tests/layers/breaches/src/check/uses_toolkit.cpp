#include "model/story.h"
#include "toolkit/form.h"
