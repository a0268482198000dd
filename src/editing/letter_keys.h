#pragma once

// How letters compare when finding text in Windows-1250: each byte has a key
// of one byte, so a place found among the keys is the same place in the text.

#include <array>
#include <cstdint>

namespace talevorn {

namespace detail {
extern const std::array<char, 256> kFoldedLetters;
extern const std::array<char, 256> kLowerLetters;
}  // namespace detail

// Lower case, the letter without its diacritic (ą -> a, Ł -> l, ß -> s).
inline char FoldedLetter(char c) { return detail::kFoldedLetters[static_cast<std::uint8_t>(c)]; }
// Lower case only (Ą -> ą, Ł -> ł, A -> a).
inline char LowerLetter(char c) { return detail::kLowerLetters[static_cast<std::uint8_t>(c)]; }
// A letter or a digit, which whole words are made of.
inline bool IsWordLetter(char c) {
  const char folded = FoldedLetter(c);
  return (folded >= 'a' && folded <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace talevorn
