#include "overview/story_overview.h"

#include <algorithm>

#include "model/story.h"
#include "overview/find_text.h"

namespace talevorn {
namespace {

std::string OnOneLine(const std::string& text) {
  std::string line = text;
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

bool IsUsed(std::int32_t e) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!EventTexts(e, slot).empty()) return true;
  }
  for (int k = 1; k <= kOptions; ++k) {
    for (int f = 1; f <= kFields; ++f) {
      if (EventNumbers(e, k, f) != 0) return true;
    }
  }
  return false;
}

OverviewEntry EntryOf(std::int32_t e, int incoming) {
  OverviewEntry entry;
  entry.event = e;
  entry.text = OnOneLine(EventTexts(e, 0));
  entry.incoming = incoming;
  std::string haystack = entry.text;
  for (int k = 1; k <= kOptions; ++k) {
    entry.captions[k] = OnOneLine(EventTexts(e, k));
    haystack += '\n';
    haystack += entry.captions[k];
    const std::int32_t target = EventNumbers(e, k, TargetEvent);
    if (target > 0 && std::find(entry.targets.begin(), entry.targets.end(), target) == entry.targets.end()) {
      entry.targets.push_back(target);
    }
  }
  entry.folded = FoldedForFind(haystack);
  return entry;
}

}  // namespace

void StoryOverview::Rebuild() {
  std::vector<int> incoming(kEventsStored + 1, 0);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int k = 1; k <= kOptions; ++k) {
      const std::int32_t target = EventNumbers(e, k, TargetEvent);
      if (IsStoredEvent(target)) ++incoming[target];
    }
  }
  std::vector<check::Finding> findings = check::CheckStory();
  std::stable_sort(findings.begin(), findings.end(),
                   [](const check::Finding& a, const check::Finding& b) { return a.event < b.event; });

  entries_.clear();
  storyFindings_.clear();
  withFindings_ = 0;
  auto finding = findings.begin();
  for (; finding != findings.end() && !IsStoredEvent(finding->event); ++finding) storyFindings_.push_back(*finding);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    const bool found = finding != findings.end() && finding->event == e;
    if (!found && !IsUsed(e)) continue;
    OverviewEntry entry = EntryOf(e, incoming[e]);
    for (; finding != findings.end() && finding->event == e; ++finding) entry.findings.push_back(*finding);
    if (!entry.findings.empty()) ++withFindings_;
    entries_.push_back(std::move(entry));
  }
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
