#pragma once

// The story in figures: its events, options and endings, its words (split as
// the speller splits them: prose only, no number), the time it takes to read
// at 200 words a minute, and how long the way from event 1 to an ending is.

#include <cstdint>
#include <vector>

#include "check/play_search.h"
#include "check/reachability.h"

namespace talevorn::check {

inline constexpr int kWordsPerMinute = 200;

// A shortest play from event 1 to an ending: its events, and the words read
// on it (each event's text and the caption of each option chosen).
struct EndingPath {
  std::int32_t ending = 0;  // 0: no ending is reached
  int events = 0;
  std::int64_t words = 0;
};

struct StoryStats {
  int events = 0;   // used events
  int options = 0;  // options with a caption
  int endings = 0;  // used events without captions
  std::int64_t words = 0;  // in the texts and captions of the used events
  std::vector<int> eventWords;  // [event 0..10000]: its text's and captions' words
  // Of the endings a play reaches, the one whose shortest play is shortest,
  // and the one whose shortest play is longest (by events, then by words).
  EndingPath shortest;
  EndingPath longest;
  int undecidedEndings = 0;  // endings the search's budget left open

  double ReadingMinutes() const { return static_cast<double>(words) / kWordsPerMinute; }
};

// Over the story in the tables and a search of its play.
StoryStats CountStory(const Reachability& fast, const PlaySearch& search);

}  // namespace talevorn::check
