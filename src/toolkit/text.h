#pragma once

// Texts cross the toolkit as bytes in Windows-1250. The program's own texts
// are written as UTF-8 literals in the source and turned into those bytes here.

#include <string>
#include <string_view>

namespace tk {

// UTF-8 -> Windows-1250; a character the code page cannot hold becomes "?".
std::string Ansi(std::string_view utf8);
// Windows-1250 -> UTF-8.
std::string Utf8(std::string_view ansi);

}  // namespace tk
