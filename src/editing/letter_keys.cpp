#include "editing/letter_keys.h"

#include <string_view>

namespace talevorn {
namespace {

// Windows-1250 letters with diacritics, upper and lower case, and their base letter.
constexpr std::string_view kAccented =
    "\x8A\x8C\x8D\x8E\x8F\x9A\x9C\x9D\x9E\x9F\xA3\xA5\xAA\xAF\xB3\xB9\xBA\xBC\xBE\xBF"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
constexpr std::string_view kBase =
    "sstzzsstzzlaszlasllz"
    "raaaalccceeeeiid"
    "dnnooooruuuuyts"
    "raaaalccceeeeiid"
    "dnnooooruuuuyt";
// Upper-case letters of Windows-1250 beyond ASCII and their lower case.
constexpr std::string_view kUpper = "\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC";
constexpr std::string_view kLower = "\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBF\xBE";

using Table = std::array<char, 256>;

Table AsciiLowerCase() {
  Table table{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    table[b] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return table;
}

Table FoldTable() {
  static_assert(kAccented.size() == kBase.size());
  Table table = AsciiLowerCase();
  for (std::size_t i = 0; i < kAccented.size(); ++i) table[static_cast<std::uint8_t>(kAccented[i])] = kBase[i];
  return table;
}

Table LowerTable() {
  static_assert(kUpper.size() == kLower.size());
  Table table = AsciiLowerCase();
  for (std::size_t i = 0; i < kUpper.size(); ++i) table[static_cast<std::uint8_t>(kUpper[i])] = kLower[i];
  // À..Þ but × are the upper case of à..þ.
  for (int b = 0xC0; b <= 0xDE; ++b) {
    if (b != 0xD7) table[b] = static_cast<char>(b + 0x20);
  }
  return table;
}

}  // namespace

const Table detail::kFoldedLetters = FoldTable();
const Table detail::kLowerLetters = LowerTable();

}  // namespace talevorn
