#pragma once

// The options the toolkit itself reads from a program's command line
// (-platform offscreen, -style=fusion, -reverse, ...), so that a program can
// tell them from its own before the application object exists.

#include <string_view>

namespace tk {

// How many words the option in `word` takes up: 0 when it is none of the
// toolkit's, 1 when it stands alone ("-reverse", "-style=fusion"), 2 when
// its value is the next word ("-platform offscreen"). One dash or two.
int ToolkitOptionWords(std::string_view word);

}  // namespace tk
