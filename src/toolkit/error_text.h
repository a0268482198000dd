#pragma once

// The text of the error display, the one piece of the toolkit that needs no
// window system: the command-line program shows failures the same way.

#include <string>

namespace tk {

// The message with "." added when its last character's code is above ".".
std::string WithFinalStop(const std::string& message);

}  // namespace tk
