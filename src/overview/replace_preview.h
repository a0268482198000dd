#pragma once

// What a replace would do, before it does it: every match of the find in the
// story as the author sees it, each ticked until the author clears it, and
// for the first of them the stretch of text around the match, to show it
// before and after the replacement.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editing/story_fields.h"
#include "editing/story_replace.h"

namespace talevorn {

// Around a match, on one line: the text before it, the match, the text after.
struct MatchContext {
  std::string before, match, after;
};

class ReplacePreview {
 public:
  // Matches more than a list shows at once are counted and ticked but given
  // no context, so a find with very many costs what this many do.
  static constexpr std::size_t kListed = 1000;

  // Finds in the story tables and in `fields`; every match is ticked.
  void Find(std::string_view find, const ReplaceScope& scope, const MatchRules& rules, const StoryFields& fields);
  void Clear();

  const std::vector<TextMatch>& Matches() const { return matches_; }
  // The first kListed matches, or all there are.
  std::size_t Listed() const { return contexts_.size(); }
  const MatchContext& Context(std::size_t match) const { return contexts_.at(match); }
  bool Ticked(std::size_t match) const { return ticked_.at(match); }
  void SetTicked(std::size_t match, bool ticked);
  std::size_t TickedCount() const { return tickedCount_; }
  std::vector<TextMatch> TickedMatches() const;

 private:
  std::vector<TextMatch> matches_;
  std::vector<bool> ticked_;
  std::size_t tickedCount_ = 0;
  std::vector<MatchContext> contexts_;
};

// "tekst", "opcja k", "tytuł", "autor", in Windows-1250.
std::string FieldName(const TextMatch& match);

}  // namespace talevorn
