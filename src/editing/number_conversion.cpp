/*
 * Converts typed text by skipping leading spaces and handing all the rest to NumberValue.
 */
#include "editing/number_conversion.h"

#include <cstddef>
#include <string_view>

#include "files/number_grammar.h"

namespace talevorn {

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value") {}

std::int32_t StrToInt(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  std::int32_t number = 0;
  // The npos test must come first: for empty or blank text substr would throw std::out_of_range,
  // which callers catching ConvertError would miss.
  if (start == std::string::npos || !NumberValue(std::string_view(text).substr(start), number)) {
    throw ConvertError(text);
  }
  return number;
}

}  // namespace talevorn
