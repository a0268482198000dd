#include "toolkit/error_text.h"
#include "toolkit/form.h"
