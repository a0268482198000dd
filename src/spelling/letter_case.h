#pragma once

// Capital and small letters of Windows-1250, for the words a speller looks at.

#include <string>
#include <string_view>

namespace talevorn::spelling {

unsigned char ToSmall(unsigned char c);
unsigned char ToCapital(unsigned char c);
// "Żółw": a capital letter followed by small ones only.
bool IsCapitalized(std::string_view word);
std::string WithSmallFirstLetter(std::string_view word);
std::string WithCapitalFirstLetter(std::string_view word);

}  // namespace talevorn::spelling
