/*
 * Builds the list of entries from the story tables and the checker's findings, and filters it by
 * the words typed. Rebuild ends by calling Find, so shown_ is made again whenever the entries are.
 * Find reads just the folded texts kept in the entries, so it can run alone each time the typing
 * changes.
 */
#include "overview/story_overview.h"

#include <algorithm>
#include <utility>

#include "model/story.h"
#include "model/used_events.h"
#include "overview/find_text.h"

namespace talevorn {
namespace {

// Into the text's own room, so that a rebuild allocates nothing for texts
// whose room is big enough already.
void AssignOnOneLine(std::string& line, const std::string& text) {
  line.assign(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

// What find looks in: the text and the captions, a line break between each.
void FoldTexts(OverviewEntry& entry) {
  std::string& texts = entry.folded;
  texts.assign(entry.text);
  for (int k = 1; k <= kOptions; ++k) {
    // WordsToFind splits at line breaks, so no word can match across the end of one text and the
    // start of the next.
    texts += '\n';
    texts += entry.captions[k];
  }
  FoldForFind(texts);
}

void FillEntry(OverviewEntry& entry, std::int32_t e, int incoming) {
  entry.event = e;
  AssignOnOneLine(entry.text, EventTexts(e, 0));
  entry.incoming = incoming;
  entry.targets.clear();
  entry.findings.clear();
  for (int k = 1; k <= kOptions; ++k) {
    AssignOnOneLine(entry.captions[k], EventTexts(e, k));
    const std::int32_t target = EventNumbers(e, k, TargetEvent);
    // Options leading to 5, 9 and 5 give the targets 5, 9.
    if (target > 0 && std::find(entry.targets.begin(), entry.targets.end(), target) == entry.targets.end()) {
      entry.targets.push_back(target);
    }
  }
  FoldTexts(entry);
}

}  // namespace

void StoryOverview::Rebuild() {
  std::vector<int> incoming(kEventsStored + 1, 0);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int k = 1; k <= kOptions; ++k) {
      const std::int32_t target = EventNumbers(e, k, TargetEvent);
      // Counts options, not events: two options of one event with the same target add 2 here,
      // though that event lists the target once.
      if (IsStoredEvent(target)) ++incoming[target];
    }
  }
  check::StoryCheck check = check::CheckStoryWithPaths();
  stats_ = check::CountStory(check.fast, check.search);
  std::vector<check::Finding>& findings = check.findings;
  // What "Zapisz" drops has no entry: its finding is the story's.
  const auto ofTheStory = [](const check::Finding& f) {
    return !IsStoredEvent(f.event) || f.problem == check::Problem::DroppedOnSave;
  };
  std::stable_sort(findings.begin(), findings.end(), [&](const check::Finding& a, const check::Finding& b) {
    // false sorts before true, so the story's findings come first and the rest follow by event.
    // The single pass below relies on this order.
    return std::pair(!ofTheStory(a), a.event) < std::pair(!ofTheStory(b), b.event);
  });

  storyFindings_.clear();
  withFindings_ = 0;
  const UsedEvents used;
  auto finding = findings.begin();
  for (; finding != findings.end() && ofTheStory(*finding); ++finding) storyFindings_.push_back(*finding);
  // The entries of the last rebuild are filled again in place.
  std::size_t count = 0;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    const bool found = finding != findings.end() && finding->event == e;
    // An unused event with a finding still gets an entry. Skipping it would leave `finding`
    // standing on it, and no later event would get its findings.
    if (!found && !used.Used(e)) continue;
    if (count == entries_.size()) entries_.emplace_back();
    OverviewEntry& entry = entries_[count++];
    FillEntry(entry, e, incoming[e]);
    entry.pathLength = check.search.PathLength(e);
    entry.undecided = check.Undecided(e);
    entry.words = stats_.eventWords[e];
    for (; finding != findings.end() && finding->event == e; ++finding) entry.findings.push_back(*finding);
    if (!entry.findings.empty()) ++withFindings_;
  }
  // Drops entries left from a rebuild that had more of them.
  entries_.resize(count);
  // Find assigns its argument to typed_, so it gets a copy and not a view of the very string being
  // assigned.
  Find(std::string(typed_));
}

void StoryOverview::Find(std::string_view typed) {
  typed_ = typed;
  words_ = WordsToFind(typed);
  shown_.clear();
  shown_.reserve(entries_.size());
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const std::string_view folded = entries_[i].folded;
    const bool holdsAll = std::all_of(words_.begin(), words_.end(),
                                      [folded](const std::string& word) { return folded.find(word) != folded.npos; });
    if (holdsAll) shown_.push_back(i);
  }
}

}  // namespace talevorn
