/*
 * Folds Windows-1250 letters, splits what was typed into folded words, and finds where those words
 * stand in a folded text. PlacesOf compares bytes exactly, so the words and the text must both
 * have gone through the same folding.
 */
#include "overview/find_text.h"

#include <algorithm>

#include "editing/letter_keys.h"

namespace talevorn {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0'; }

}  // namespace

std::string FoldedForFind(std::string_view ansi) {
  std::string folded(ansi.size(), '\0');
  std::transform(ansi.begin(), ansi.end(), folded.begin(), FoldedLetter);
  return folded;
}

void FoldForFind(std::string& ansi) {
  for (char& c : ansi) c = FoldedLetter(c);
}

std::vector<std::string> WordsToFind(std::string_view ansi) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < ansi.size()) {
    while (i < ansi.size() && IsBlank(ansi[i])) ++i;
    std::size_t end = i;
    while (end < ansi.size() && !IsBlank(ansi[end])) ++end;
    if (end > i) words.push_back(FoldedForFind(ansi.substr(i, end - i)));
    i = end;
  }
  return words;
}

std::vector<Stretch> PlacesOf(const std::vector<std::string>& words, std::string_view folded) {
  std::vector<Stretch> places;
  for (const std::string& word : words) {
    // Stepping on by one byte finds overlapping places as well: "aa" in "aaa" is found at 0 and 1.
    for (std::size_t at = folded.find(word); at != std::string_view::npos; at = folded.find(word, at + 1)) {
      places.push_back({static_cast<int>(at), static_cast<int>(word.size())});
    }
  }
  std::sort(places.begin(), places.end(), [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
  std::vector<Stretch> merged;
  for (const Stretch& place : places) {
    // `<=` also joins places that merely touch: {0, 2} and {2, 3} become {0, 5}. The maximum below
    // keeps a long place from shrinking when a shorter one lies inside it.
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
