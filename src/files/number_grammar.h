#pragma once

// The one grammar of numbers, for a number line of a file and for the
// number the user types into a field: an optional sign and decimal digits
// within 32 bits, or "$", "x", "X", "0x" or "0X" and hexadecimal digits of
// either case of at most 32 bits, taken as two's complement. All of the
// characters must be the number. The parsers answer whether the characters
// hold a number and store it through an argument: a returned std::optional
// goes back through memory in parts, and reading it whole stalls the
// processor on every line.

#include <cstdint>
#include <string_view>

namespace talevorn {

// "12", "+12", "-12"; "$1F", "x1F", "X1F", "0x1F", "0X1F".
bool NumberValue(std::string_view chars, std::int32_t& number);

// The largest magnitude a number of this sign may have.
constexpr std::uint64_t MagnitudeLimit(bool negative) {
  return negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
}

inline std::int32_t Signed(std::uint64_t magnitude, bool negative) {
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace talevorn
