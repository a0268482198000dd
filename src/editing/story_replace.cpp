/*
 * Finds a text by searching keys of one byte per letter, so an offset among the keys is also the
 * offset in the stored text. FindMatches walks the tables and then the story fields, and
 * AddMatches turns the offsets from MatchesIn into records of event and slot.
 */
#include "editing/story_replace.h"

#include <algorithm>

#include "editing/letter_keys.h"
#include "model/story.h"

namespace talevorn {
namespace {

std::string Keyed(std::string_view text, const MatchRules& rules) {
  std::string keys(text);
  // Folding also lowers the case, so matchCase has no effect while foldLetters is set.
  if (rules.foldLetters) {
    std::transform(keys.begin(), keys.end(), keys.begin(), FoldedLetter);
  } else if (!rules.matchCase) {
    std::transform(keys.begin(), keys.end(), keys.begin(), LowerLetter);
  }
  return keys;
}

// The edges of the text count as word boundaries. "las" passes in "las 12" but not in "las12",
// where a digit follows it.
bool WholeWordAt(std::string_view text, std::size_t start, std::size_t length) {
  const bool before = start > 0 && IsWordLetter(text[start - 1]);
  const bool after = start + length < text.size() && IsWordLetter(text[start + length]);
  return !before && !after;
}

void AddMatches(std::vector<TextMatch>& matches, std::int32_t event, int slot, std::string_view text,
                std::string_view find, const MatchRules& rules) {
  for (const std::size_t start : MatchesIn(text, find, rules)) matches.push_back({event, slot, start, find.size()});
}

}  // namespace

std::vector<std::size_t> MatchesIn(std::string_view text, std::string_view find, const MatchRules& rules) {
  std::vector<std::size_t> starts;
  if (find.empty() || text.size() < find.size()) return starts;
  const bool keyed = rules.foldLetters || !rules.matchCase;
  // An exact search runs on the text itself and spares copying it. Otherwise haystack points into
  // keyedText, which must live as long as the loop.
  const std::string keyedText = keyed ? Keyed(text, rules) : std::string();
  const std::string keyedFind = Keyed(find, rules);
  const std::string_view haystack = keyed ? std::string_view(keyedText) : text;
  for (std::size_t at = haystack.find(keyedFind); at != std::string_view::npos; at = haystack.find(keyedFind, at)) {
    if (rules.wholeWords && !WholeWordAt(text, at, find.size())) {
      // A rejected place moves the search by one byte, since a whole word may still begin inside
      // it. An accepted one moves it by the full length, so "aa" in "aaaa" is found at 0 and 2.
      ++at;
      continue;
    }
    starts.push_back(at);
    at += find.size();
  }
  return starts;
}

std::vector<TextMatch> FindMatches(std::string_view find, const ReplaceScope& scope, const MatchRules& rules,
                                   const StoryFields& fields) {
  std::vector<TextMatch> matches;
  if (find.empty()) return matches;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (scope.texts) AddMatches(matches, e, 0, EventTexts(e, 0), find, rules);
    if (!scope.captions) continue;
    for (int slot = 1; slot <= kOptions; ++slot) AddMatches(matches, e, slot, EventTexts(e, slot), find, rules);
  }
  if (scope.title) AddMatches(matches, 0, kTitleSlot, fields.title, find, rules);
  if (scope.author) AddMatches(matches, 0, kAuthorSlot, fields.author, find, rules);
  return matches;
}

bool CarriedInStoryFiles(std::string_view text) {
  // The length must equal the number of bytes in the literal, here eight; change both together.
  return text.find_first_of(std::string_view("\r\n\x1A\x81\x83\x88\x90\x98", 8)) == std::string_view::npos;
}

}  // namespace talevorn
