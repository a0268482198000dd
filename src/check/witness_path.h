#pragma once

// How to reach an event in play: a shortest play from event 1 that the
// engine replays, or why there is none. The command line's path and play
// from an event use it, and so can any front end that plays from an event.

#include <cstdint>
#include <vector>

#include "check/play_search.h"
#include "check/story_check.h"

namespace talevorn::check {

enum class PathAnswer { Found, Unreachable, Undecided };

struct WitnessPath {
  std::int32_t event = 0;  // the event asked for
  PathAnswer answer = PathAnswer::Undecided;
  std::vector<Step> steps;                   // Found: event 1 first, the event asked for last
  Unreached unreached = Unreached::NoChain;  // Unreachable: why
};

// A shortest play to event n (1..10000) in the story in the tables; reads
// the story only.
WitnessPath ShortestPath(std::int32_t n, std::size_t budget = kSearchStates);

// Starts play as the engine does, then, for a path found, chooses each of
// its options in turn: play stands at the event asked for with the events of
// the path happened. For any other answer play stands there with nothing
// happened; showing it marks it. Show the event next, as after any move.
// True when a path found replayed to its event.
bool StartPlayAt(const WitnessPath& path);

}  // namespace talevorn::check
