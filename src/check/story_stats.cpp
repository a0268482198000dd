/*
 * Counts words, options and endings over the used events in one pass, and picks the endings with
 * the shortest and longest of the search's shortest plays. An ending not reached still counts as
 * an ending but offers no path.
 */
#include "check/story_stats.h"

#include <tuple>

#include "model/story.h"
#include "model/used_events.h"
#include "files/word_split.h"

namespace talevorn::check {
namespace {

bool IsEnding(std::int32_t e) {
  for (int k = 1; k <= kOptions; ++k) {
    if (!EventTexts(e, k).empty()) return false;
  }
  return true;
}

EndingPath PathTo(std::int32_t ending, const PlaySearch& search) {
  EndingPath path{.ending = ending, .events = search.PathLength(ending), .words = 0};
  for (const Step& step : search.Path(ending)) {
    path.words += CountWords(EventTexts(step.event, 0));
    // Option 0 marks the last event, where nothing is chosen.
    if (step.option != 0) path.words += CountWords(EventTexts(step.event, step.option));
  }
  return path;
}

// Compares events first, words second: 5 events with 400 words come before 6 with 100. The tie
// holds references, so path must outlive it.
auto Length(const EndingPath& path) { return std::tie(path.events, path.words); }

}  // namespace

StoryStats CountStory(const Reachability& fast, const PlaySearch& search) {
  StoryStats stats;
  stats.eventWords.assign(kEventsStored + 1, 0);
  const UsedEvents used;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (!used.Used(e)) continue;
    ++stats.events;
    int words = CountWords(EventTexts(e, 0));
    for (int k = 1; k <= kOptions; ++k) {
      if (EventTexts(e, k).empty()) continue;
      ++stats.options;
      words += CountWords(EventTexts(e, k));
    }
    stats.eventWords[e] = words;
    stats.words += words;
    if (!IsEnding(e)) continue;
    ++stats.endings;
    if (!search.Reached(e)) {
      if (fast.reached[e] && !search.Complete()) ++stats.undecidedEndings;
      continue;
    }
    const EndingPath path = PathTo(e, search);
    // On a tie the ending met first, the lowest-numbered, stays.
    if (stats.shortest.ending == 0 || Length(path) < Length(stats.shortest)) stats.shortest = path;
    if (stats.longest.ending == 0 || Length(path) > Length(stats.longest)) stats.longest = path;
  }
  return stats;
}

}  // namespace talevorn::check
