/*
 * Finds the matches of a replace, keeps a tick for each, and copies the text around the first of
 * them. matches_ and ticked_ run in step, while contexts_ stops at kListed. Find sets them all
 * anew, so an index taken before it must not be used after it.
 */
#include "overview/replace_preview.h"

#include <algorithm>

#include "model/story.h"

namespace talevorn {
namespace {

// Bytes of text shown on either side of a match.
constexpr std::size_t kAround = 32;
constexpr char kEllipsis = '\x85';  // "…" in Windows-1250

std::string OnOneLine(std::string_view text) {
  std::string line(text);
  // Swaps byte for byte, so the length stays the same and "\r\n" becomes two blanks.
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

const std::string& TextOf(const TextMatch& match, const StoryFields& fields) {
  if (match.event != 0) return EventTexts(match.event, match.slot);
  return match.slot == kTitleSlot ? fields.title : fields.author;
}

MatchContext ContextOf(const TextMatch& match, const StoryFields& fields) {
  const std::string_view text = TextOf(match, fields);
  // The test keeps the unsigned subtraction from wrapping: a start of 10 gives 0, a start of 50
  // gives 18.
  const std::size_t from = match.start > kAround ? match.start - kAround : 0;
  const std::size_t end = match.start + match.length;
  MatchContext context{OnOneLine(text.substr(from, match.start - from)),
                       OnOneLine(text.substr(match.start, match.length)), OnOneLine(text.substr(end, kAround))};
  if (from > 0) context.before.insert(context.before.begin(), kEllipsis);
  if (end + kAround < text.size()) context.after += kEllipsis;
  return context;
}

}  // namespace

void ReplacePreview::Find(std::string_view find, const ReplaceScope& scope, const MatchRules& rules,
                          const StoryFields& fields) {
  matches_ = FindMatches(find, scope, rules, fields);
  ticked_.assign(matches_.size(), true);
  tickedCount_ = matches_.size();
  contexts_.clear();
  const std::size_t listed = std::min(matches_.size(), kListed);
  contexts_.reserve(listed);
  for (std::size_t i = 0; i < listed; ++i) contexts_.push_back(ContextOf(matches_[i], fields));
}

void ReplacePreview::Clear() { Find({}, {}, {}, {}); }

void ReplacePreview::SetTicked(std::size_t match, bool ticked) {
  // Without this return, ticking a ticked match would count it twice. at() throws for an index out
  // of range, so the plain indexing below stays within bounds.
  if (ticked_.at(match) == ticked) return;
  ticked_[match] = ticked;
  if (ticked) {
    ++tickedCount_;
  } else {
    --tickedCount_;
  }
}

std::vector<TextMatch> ReplacePreview::TickedMatches() const {
  std::vector<TextMatch> ticked;
  ticked.reserve(tickedCount_);
  for (std::size_t i = 0; i < matches_.size(); ++i) {
    if (ticked_[i]) ticked.push_back(matches_[i]);
  }
  return ticked;
}

std::string FieldName(const TextMatch& match) {
  if (match.event == 0) return match.slot == kTitleSlot ? "tytu\xB3" : "autor";
  return match.slot == 0 ? "tekst" : "opcja " + std::to_string(match.slot);
}

}  // namespace talevorn
