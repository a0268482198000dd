#include "files/windows_1250.h"

#include <array>
#include <cstddef>

namespace talevorn::windows1250 {
namespace {

// The letters above ASCII whose capital and small codes are not 0x20 apart,
// in pairs at the same place: Š Ś Ť Ž Ź Ł Ą Ş Ż Ľ and š ś ť ž ź ł ą ş ż ľ.
constexpr std::string_view kCapitals = "\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC";
constexpr std::string_view kSmalls = "\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBF\xBE";
// From 0xC0 on, capitals and small letters lie 0x20 apart, the small ones'
// base letters as the capitals': À..Þ (less ×) and ß, à..ţ (less ÷).
constexpr std::string_view kBasesFromC0 = "raaaalccceeeeiiddnnooooxruuuuyts";

constexpr char kNoLetter = 0;

struct Letter {
  unsigned char small, capital;
  char base;  // kNoLetter for a byte that is no letter
};

constexpr std::array<Letter, 256> LetterTable() {
  std::array<Letter, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    table[c] = {c, c, kNoLetter};
  }
  for (unsigned char c = 'A'; c <= 'Z'; ++c) {
    const auto small = static_cast<unsigned char>(c + 0x20);
    table[c] = table[small] = {small, c, static_cast<char>(small)};
  }
  constexpr std::string_view kBasesOfPairs = "sstzzlaszl";
  for (std::size_t i = 0; i < kCapitals.size(); ++i) {
    const auto capital = static_cast<unsigned char>(kCapitals[i]);
    const auto small = static_cast<unsigned char>(kSmalls[i]);
    table[capital] = table[small] = {small, capital, kBasesOfPairs[i]};
  }
  for (std::size_t i = 0; i < kBasesFromC0.size(); ++i) {
    const auto capital = static_cast<unsigned char>(0xC0 + i);
    const auto small = static_cast<unsigned char>(0xE0 + i);
    if (capital == 0xD7) continue;  // × and ÷
    if (capital == 0xDF) {           // ß, small only
      table[capital] = {capital, capital, kBasesFromC0[i]};
      continue;
    }
    table[capital] = table[small] = {small, capital, kBasesFromC0[i]};
  }
  return table;
}

constexpr std::array<Letter, 256> kLetters = LetterTable();

}  // namespace

bool IsLetter(unsigned char c) { return kLetters[c].base != kNoLetter; }
unsigned char ToSmall(unsigned char c) { return kLetters[c].small; }
unsigned char ToCapital(unsigned char c) { return kLetters[c].capital; }
char BaseLetter(unsigned char c) { return IsLetter(c) ? kLetters[c].base : static_cast<char>(c); }

}  // namespace talevorn::windows1250
