#include "spelling/letter_case.h"

#include "model/word_split.h"

namespace talevorn::spelling {
namespace {

// Capital and small letters whose codes are not 0x20 apart, in pairs at the
// same place: Š Ś Ť Ž Ź Ł Ą Ş Ż Ľ and š ś ť ž ź ł ą ş ż ľ.
constexpr std::string_view kCapitals = "\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC";
constexpr std::string_view kSmalls = "\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBF\xBE";

bool IsAccentedCapital(unsigned char c) { return c >= 0xC0 && c <= 0xDE && c != 0xD7; }
bool IsAccentedSmall(unsigned char c) { return c >= 0xE0 && c <= 0xFE && c != 0xF7; }

}  // namespace

unsigned char ToSmall(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || IsAccentedCapital(c)) return static_cast<unsigned char>(c + 0x20);
  const std::size_t at = kCapitals.find(static_cast<char>(c));
  return at == std::string_view::npos ? c : static_cast<unsigned char>(kSmalls[at]);
}

unsigned char ToCapital(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || IsAccentedSmall(c)) return static_cast<unsigned char>(c - 0x20);
  const std::size_t at = kSmalls.find(static_cast<char>(c));
  return at == std::string_view::npos ? c : static_cast<unsigned char>(kCapitals[at]);
}

bool IsCapitalized(std::string_view word) {
  if (word.empty() || !IsLetter(word[0]) || ToSmall(word[0]) == static_cast<unsigned char>(word[0])) return false;
  for (std::size_t i = 1; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (ToSmall(c) != c) return false;
  }
  return true;
}

std::string WithSmallFirstLetter(std::string_view word) {
  std::string out(word);
  if (!out.empty()) out[0] = static_cast<char>(ToSmall(out[0]));
  return out;
}

std::string WithCapitalFirstLetter(std::string_view word) {
  std::string out(word);
  if (!out.empty()) out[0] = static_cast<char>(ToCapital(out[0]));
  return out;
}

}  // namespace talevorn::spelling
