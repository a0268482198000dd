#pragma once

// The line reader's quick look at the digits of a number line.

#include <bit>
#include <cstdint>
#include <cstring>

namespace talevorn {

// The leading decimal digits of the eight bytes at p, when fewer than eight:
// their count (0..7) and value. Eight digits or more give 8 and no value.
// The eight bytes are looked at together, without a branch per digit; only
// for a little-endian processor.
inline int EightByteDigits(const char* p, std::uint64_t& value) {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0u;
  constexpr std::uint64_t kDigitNibbles = 0x3030303030303030u;
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  // A byte is a digit when its high nibble is 3, and still 3 after adding 6.
  // The carry of a non-digit's + 6 only reaches the bytes after it.
  const std::uint64_t notDigit = ((word & kHighNibbles) ^ kDigitNibbles) |
                                 (((word + 0x0606060606060606u) & kHighNibbles) ^ kDigitNibbles);
  if (notDigit == 0) return 8;
  const int count = std::countr_zero(notDigit) / 8;
  if (count == 0) return 0;
  // The digits' values, moved up so that the unused bytes become leading
  // zeros and the borrows of the bytes after the digits are moved out; then
  // pairs, fours and the eight are combined by multiplication.
  std::uint64_t digits = (word - kDigitNibbles) << (8 * (8 - count));
  digits = digits * 10 + (digits >> 8);
  value = (((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
           (((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
          32;
  return count;
}

}  // namespace talevorn
