#include "toolkit/qt/native.h"
