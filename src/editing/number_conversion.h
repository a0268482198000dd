#pragma once

// The conversion of a field's typed text to a number: leading blanks, then
// the rest of the text a number of the files' one grammar (files/number_grammar.h):
// an optional sign and decimal digits, or "$", "x", "X", "0x", "0X" and
// hexadecimal digits. A decimal number must lie in the 32-bit signed range;
// a hexadecimal one must fit in 32 bits and is taken bit for bit, so
// "$FFFFFFFF" is -1.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace talevorn {

class ConvertError : public std::runtime_error {
 public:
  // "'<text>' is not a valid integer value"
  explicit ConvertError(const std::string& text);
};

std::int32_t StrToInt(const std::string& text);

}  // namespace talevorn
