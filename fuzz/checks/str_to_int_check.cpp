#include <cstdint>
#include <optional>
#include <string>

#include "editing/number_conversion.h"
#include "finding.h"
#include "input_checks.h"
#include "reference_lines.h"

namespace talevorn::fuzz {

// A field's text converts when, after leading blanks, all of it is a number
// as a number line would hold it.
void CheckStrToInt(std::string_view input) {
  const std::string text(input);
  const std::size_t start = text.find_first_not_of(' ');
  const std::optional<std::int32_t> expected =
      start == std::string::npos ? std::nullopt : ReferenceNumber(input.substr(start));
  try {
    const std::int32_t value = StrToInt(text);
    Require(expected.has_value(), "a text that is no number converted");
    Require(value == *expected, "a text converted to another number");
  } catch (const ConvertError& error) {
    Require(!expected.has_value(), "a number was refused");
    // what() ends at a NUL byte, which no typed text holds.
    const std::string message = "'" + text + "' is not a valid integer value";
    Require(std::string(error.what()) == message.c_str(), "the conversion error's message differs");
  } catch (...) {
    Finding("an exception other than the conversion error escaped");
  }
}

}  // namespace talevorn::fuzz
