/*
 * Turns typed text into a signed 32-bit number, or throws ConvertError quoting the text. Convert
 * skips leading blanks and picks the base by prefix, and ParseDigits reads the digits for both
 * bases.
 */
#include "editor/number_conversion.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>

namespace talevorn {
namespace {

// True when the whole of `digits` is one or more digits of the base (unsigned
// from_chars takes no sign) and the value fits in 64 bits.
bool ParseDigits(std::string_view digits, int base, std::uint64_t& value) {
  if (digits.empty()) return false;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  // Stopping short of the end is a failure too, so "12a" and "7 " with its trailing blank are
  // refused.
  return error == std::errc() && stop == end;
}

std::string_view HexPrefixOf(std::string_view number) {
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (number.starts_with(prefix)) return prefix;
  }
  return {};
}

bool Convert(std::string_view text, std::int32_t& result) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  std::string_view number = text.substr(start);
  std::uint64_t value = 0;

  if (const std::string_view prefix = HexPrefixOf(number); !prefix.empty()) {
    if (!ParseDigits(number.substr(prefix.size()), 16, value)) return false;
    if (value > std::numeric_limits<std::uint32_t>::max()) return false;
    // Hexadecimal fills all 32 bits and wraps into the sign: "$FFFFFFFF" gives -1.
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
  }

  const bool negative = number.front() == '-';
  // A lone sign leaves nothing behind it, which ParseDigits refuses.
  if (negative || number.front() == '+') number.remove_prefix(1);
  if (!ParseDigits(number, 10, value)) return false;
  // The negative side reaches one further: 2147483648 passes only after a minus. Negating in 64
  // bits keeps that case from overflowing.
  const std::uint64_t limit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  if (value > limit) return false;
  const auto magnitude = static_cast<std::int64_t>(value);
  result = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

}  // namespace

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value") {}

std::int32_t StrToInt(const std::string& text) {
  std::int32_t result = 0;
  if (!Convert(text, result)) throw ConvertError(text);
  return result;
}

}  // namespace talevorn
