#include "model/word_split.h"

#include <array>

namespace talevorn {
namespace {

// The letters of Windows-1250 above ASCII: Š Ś Ť Ž Ź, š ś ť ž ź, Ł Ą Ş Ż,
// ł ą ş ľ ż Ľ, and the accented capitals and small letters from 0xC0 on,
// less the signs × and ÷.
constexpr std::array<unsigned char, 19> kHighLetters = {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F,
                                                        0xA3, 0xA5, 0xAA, 0xAF, 0xB3, 0xB9, 0xBA, 0xBC, 0xBE};

constexpr bool IsLetterByRule(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  if (c == 0xBF) return true;  // ż
  for (const unsigned char letter : kHighLetters) {
    if (c == letter) return true;
  }
  return false;
}

// Each byte's kind looked up at once: a story's statistics split megabytes.
enum Kind : unsigned char { kOther, kLetter, kDigit };
constexpr std::array<Kind, 256> kKinds = [] {
  std::array<Kind, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    kinds[byte] = IsLetterByRule(byte) ? kLetter : (byte >= '0' && byte <= '9' ? kDigit : kOther);
  }
  return kinds;
}();

bool IsDigit(unsigned char c) { return kKinds[c] == kDigit; }
bool IsWordCharacter(unsigned char c) { return kKinds[c] != kOther; }
// A hyphen, an apostrophe or a right single quotation mark (0x92).
bool IsJoiner(unsigned char c) { return c == '-' || c == '\'' || c == 0x92; }

}  // namespace

bool IsLetter(unsigned char c) { return kKinds[c] == kLetter; }

namespace {

// Calls word(start, length) for each word, in order.
template <typename OnWord>
void SplitWords(std::string_view text, OnWord word) {
  const auto at = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsWordCharacter(at(i))) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool digit = false;
    while (i < text.size()) {
      if (IsWordCharacter(at(i))) {
        digit = digit || IsDigit(at(i));
        ++i;
      } else if (IsJoiner(at(i)) && i + 1 < text.size() && IsWordCharacter(at(i + 1))) {
        ++i;
      } else {
        break;
      }
    }
    if (!digit) word(start, i - start);
  }
}

}  // namespace

std::vector<WordSpan> WordsOf(std::string_view text) {
  std::vector<WordSpan> words;
  SplitWords(text, [&words](std::size_t start, std::size_t length) {
    words.push_back({static_cast<int>(start), static_cast<int>(length)});
  });
  return words;
}

int CountWords(std::string_view text) {
  int count = 0;
  SplitWords(text, [&count](std::size_t, std::size_t) { ++count; });
  return count;
}

std::optional<WordSpan> WordAt(std::string_view text, int position) {
  for (const WordSpan& word : WordsOf(text)) {
    if (position >= word.start && position <= word.start + word.length) return word;
    if (word.start > position) break;
  }
  return std::nullopt;
}

}  // namespace talevorn
