#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tk {

// Characters of a control's text; one byte is one character in Windows-1250.
struct TextRange {
  int start = 0;
  int length = 0;
};

// Finds the misspelled words of a text (Windows-1250), which the control
// then underlines with a red wavy line.
using MisspellingFinder = std::function<std::vector<TextRange>(std::string_view text)>;

}  // namespace tk
