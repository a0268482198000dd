#pragma once

// Texts as a web page carries them.

#include <string>
#include <string_view>

namespace talevorn::cli {

// Base64 with padding, as the page's atob reads it.
std::string Base64(std::string_view bytes);

// UTF-8 text as HTML character data or an attribute value: &, <, >, " and '
// as references, and control characters, which HTML does not allow, as
// blanks.
std::string HtmlText(std::string_view utf8);

}  // namespace talevorn::cli
