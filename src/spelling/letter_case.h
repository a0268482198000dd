#pragma once

// Capital and small letters of Windows-1250, for the words a speller looks at.

#include <string>
#include <string_view>

#include "files/windows_1250.h"

namespace talevorn::spelling {

using windows1250::ToCapital;
using windows1250::ToSmall;
// "Żółw": a capital letter followed by small ones only.
bool IsCapitalized(std::string_view word);
std::string WithSmallFirstLetter(std::string_view word);
std::string WithCapitalFirstLetter(std::string_view word);

}  // namespace talevorn::spelling
