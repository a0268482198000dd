#pragma once

// The story at a glance: one entry per used event (its text, its options'
// captions and targets, how many options lead to it, what the story checker
// found there, how long a shortest play to it is, its words), the story's
// figures, and the find that keeps the entries holding every word.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/story_check.h"
#include "check/story_stats.h"
#include "model/story_limits.h"

namespace talevorn {

struct OverviewEntry {
  std::int32_t event = 0;
  std::string text;                              // on one line: line breaks are blanks
  std::array<std::string, kOptions + 1> captions;  // [1..8], on one line
  std::vector<std::int32_t> targets;             // where its options lead, in option order, each once
  int incoming = 0;                              // options of the story that lead here
  std::vector<check::Finding> findings;
  int pathLength = 0;  // events of a shortest play from event 1; 0: unreachable
  bool undecided = false;  // the search's budget left it open
  int words = 0;  // of its text and captions
  std::string folded;  // text and captions folded for find, a line break between each
};

class StoryOverview {
 public:
  // Reads the story tables: every used event, and any other the checker has
  // a finding for but one that "Zapisz" drops, whose finding is the story's;
  // the last find still applies.
  void Rebuild();
  // Shows only the entries whose text or captions hold every word typed;
  // with no word, all of them.
  void Find(std::string_view typed);

  const std::vector<OverviewEntry>& Entries() const { return entries_; }
  // Indexes into Entries, in event order.
  const std::vector<int>& Shown() const { return shown_; }
  const std::vector<std::string>& Words() const { return words_; }
  // The findings of the story as a whole (not of one event).
  const std::vector<check::Finding>& StoryFindings() const { return storyFindings_; }
  int EntriesWithFindings() const { return withFindings_; }
  const check::StoryStats& Stats() const { return stats_; }

 private:
  std::vector<OverviewEntry> entries_;
  std::vector<int> shown_;
  std::string typed_;
  std::vector<std::string> words_;
  std::vector<check::Finding> storyFindings_;
  int withFindings_ = 0;
  check::StoryStats stats_;
};

}  // namespace talevorn
