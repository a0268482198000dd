/*
 * Folds Windows-1250 text through a 256-entry byte table and finds words in the result.
 * WordsToFind folds what was typed, FoldedForFind or FoldForFind folds the text to search, and
 * PlacesOf compares the two byte for byte, so both sides must be folded before they meet.
 */
#include "overview/find_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace talevorn {
namespace {

// Windows-1250 letters with diacritics, upper and lower case, and their base letter.
constexpr std::string_view kAccented =
    "\x8A\x8C\x8D\x8E\x8F\x9A\x9C\x9D\x9E\x9F\xA3\xA5\xAA\xAF\xB3\xB9\xBA\xBC\xBE\xBF"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
    "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
    "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
// Pairs with kAccented by position, so a letter added or moved there needs the same change here.
constexpr std::string_view kBase =
    "sstzzsstzzlaszlasllz"
    "raaaalccceeeeiid"
    "dnnooooruuuuyts"
    "raaaalccceeeeiid"
    "dnnooooruuuuyt";

std::array<char, 256> FoldTable() {
  static_assert(kAccented.size() == kBase.size());
  std::array<char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    table[b] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  // The unsigned cast keeps bytes from 0x80 up from becoming negative indices where char is
  // signed.
  for (std::size_t i = 0; i < kAccented.size(); ++i) table[static_cast<std::uint8_t>(kAccented[i])] = kBase[i];
  return table;
}

const std::array<char, 256> kFold = FoldTable();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0'; }

}  // namespace

std::string FoldedForFind(std::string_view ansi) {
  std::string folded(ansi.size(), '\0');
  std::transform(ansi.begin(), ansi.end(), folded.begin(),
                 [](char c) { return kFold[static_cast<std::uint8_t>(c)]; });
  return folded;
}

void FoldForFind(std::string& ansi) {
  for (char& c : ansi) c = kFold[static_cast<std::uint8_t>(c)];
}

std::vector<std::string> WordsToFind(std::string_view ansi) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < ansi.size()) {
    while (i < ansi.size() && IsBlank(ansi[i])) ++i;
    std::size_t end = i;
    while (end < ansi.size() && !IsBlank(ansi[end])) ++end;
    // Blanks at the end of the input leave end equal to i, so no empty word is stored.
    if (end > i) words.push_back(FoldedForFind(ansi.substr(i, end - i)));
    i = end;
  }
  return words;
}

std::vector<Stretch> PlacesOf(const std::vector<std::string>& words, std::string_view folded) {
  std::vector<Stretch> places;
  for (const std::string& word : words) {
    // Going on from at + 1 also finds overlapping places: "aa" in "aaa" gives 0 and 1.
    for (std::size_t at = folded.find(word); at != std::string_view::npos; at = folded.find(word, at + 1)) {
      places.push_back({static_cast<int>(at), static_cast<int>(word.size())});
    }
  }
  std::sort(places.begin(), places.end(), [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
  std::vector<Stretch> merged;
  for (const Stretch& place : places) {
    // Places that only touch merge too: {0,2} and {2,3} become {0,5}. The max keeps a place inside
    // a longer one from shortening it: {0,5} and {1,2} stay {0,5}.
    if (!merged.empty() && place.start <= merged.back().start + merged.back().length) {
      const int end = std::max(merged.back().start + merged.back().length, place.start + place.length);
      merged.back().length = end - merged.back().start;
    } else {
      merged.push_back(place);
    }
  }
  return merged;
}

}  // namespace talevorn
