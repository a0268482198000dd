/*
 * Cuts a text into words in one left-to-right pass that hands each word's start and length to a
 * callback. Listing and counting share this pass, so they agree on what a word is. The lookup by
 * position searches the finished list.
 */
#include "files/word_split.h"

namespace talevorn {
namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(unsigned char c) { return IsLetter(c) || IsDigit(c); }
// A hyphen, an apostrophe or a right single quotation mark (0x92).
bool IsJoiner(unsigned char c) { return c == '-' || c == '\'' || c == 0x92; }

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
    // A joiner is taken only with a word character after it, so no run ends in one: "a-b" is one
    // word, "a--b" two.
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
    // One digit drops the whole joined run: "x2-y" gives no word, not "y".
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
    // The end counts too: in "ab cd" position 2 gives "ab". A separator follows each run, so no
    // position fits two words.
    if (position >= word.start && position <= word.start + word.length) return word;
    if (word.start > position) break;
  }
  return std::nullopt;
}

}  // namespace talevorn
