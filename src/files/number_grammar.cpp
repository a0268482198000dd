/*
 * Parses a complete string as a 32-bit number, choosing hexadecimal or decimal by its prefix and
 * storing the result only on success.
 */
#include "files/number_grammar.h"

namespace talevorn {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One or more hexadecimal digits of at most 32 bits, taken as two's complement.
bool HexValue(std::string_view digits, std::int32_t& number) {
  if (digits.empty()) return false;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so value stays below 2^36 and cannot wrap however long the input
    // is; leading zeros do no harm.
    if (value > 0xFFFFFFFFu) return false;
  }
  // FFFFFFFF becomes -1 and 80000000 becomes -2147483648.
  number = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return true;
}

// An optional sign and one or more decimal digits, within 32 bits.
bool DecimalValue(std::string_view chars, std::int32_t& number) {
  const bool negative = chars.starts_with('-');
  if (negative || chars.starts_with('+')) chars.remove_prefix(1);
  if (chars.empty()) return false;
  std::uint64_t value = 0;
  for (const char c : chars) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // The limit depends on the sign: 2147483648 is accepted after "-" and refused without it.
    if (value > MagnitudeLimit(negative)) return false;
  }
  number = Signed(value, negative);
  return true;
}

}  // namespace

bool NumberValue(std::string_view chars, std::int32_t& number) {
  if (chars.starts_with('$') || chars.starts_with('x') || chars.starts_with('X')) {
    return HexValue(chars.substr(1), number);
  }
  // A sign before a prefix is refused: "-$1F" falls through to the decimal parser, which stops at
  // "$".
  if (chars.starts_with("0x") || chars.starts_with("0X")) return HexValue(chars.substr(2), number);
  return DecimalValue(chars, number);
}

}  // namespace talevorn
