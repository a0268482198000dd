#include "model/story.h"
#include <QString>
