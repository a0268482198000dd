#pragma once

// Finding a text across the story for replacing it: where it looks (event
// texts, option captions, the title, the author), how it matches (exact
// letters, or any case; anywhere, or whole words only; letters with and
// without diacritics alike, as the overview's find folds them), and every
// match it finds, which never overlap.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editing/story_fields.h"

namespace talevorn {

struct ReplaceScope {
  bool texts = true, captions = true, title = true, author = true;
};

struct MatchRules {
  bool matchCase = true;     // "Wielkość liter": a capital matches only a capital
  bool wholeWords = false;   // "Całe słowa": no letter or digit just before or after
  bool foldLetters = false;  // ą matches a, Ł matches l, as the overview's find folds them
};

// Slots of the two story fields in a match; 0..8 are an event's texts.
inline constexpr int kTitleSlot = -1;
inline constexpr int kAuthorSlot = -2;

struct TextMatch {
  std::int32_t event = 0;  // 0 for the title and the author
  int slot = 0;
  std::size_t start = 0, length = 0;  // bytes of the Windows-1250 text
  bool operator==(const TextMatch&) const = default;
};

// The matches of `find` in one text, from its start, none overlapping.
std::vector<std::size_t> MatchesIn(std::string_view text, std::string_view find, const MatchRules& rules);
// Every match in the story tables (events in order, the text before the
// captions) and then in the title and the author as `fields` hold them.
std::vector<TextMatch> FindMatches(std::string_view find, const ReplaceScope& scope, const MatchRules& rules,
                                   const StoryFields& fields);
// Whether the story files can carry the text: no line break, no 0x1A (which
// ends a file's data) and no byte that Windows-1250 leaves without a character.
bool CarriedInStoryFiles(std::string_view text);

}  // namespace talevorn
