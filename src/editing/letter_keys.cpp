/*
 * Fills both key tables at program start by running a Windows-1250 letter function over every byte
 * value, which leaves one array access per lookup.
 */
#include "editing/letter_keys.h"

#include "files/windows_1250.h"

namespace talevorn {
namespace {

using Table = std::array<char, 256>;

template <typename Key>
Table TableOf(Key key) {
  Table table{};
  // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
  for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = static_cast<char>(key(static_cast<unsigned char>(b)));
  return table;
}

}  // namespace

const Table detail::kFoldedLetters = TableOf(windows1250::BaseLetter);
const Table detail::kLowerLetters = TableOf(windows1250::ToSmall);

}  // namespace talevorn
