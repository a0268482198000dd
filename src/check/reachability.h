#pragma once

// Which events some play-through can reach and which options it can offer.
// Starting from event 1, an option counts as possible once its event is
// reached and the engine offers it with the kindest Visited it can meet: every
// reached event it requires has happened, the event it excludes has not
// (unless that is the event itself or event 1, which have always happened by
// then). Choosing it reaches its target. The result over-approximates real
// play (it ignores the order of events), so anything it calls impossible is.

#include <array>
#include <cstdint>
#include <vector>

namespace talevorn::check {

struct Reachability {
  std::vector<bool> reached;                  // index 0..10000
  std::vector<std::array<bool, 9>> possible;  // [event][option 1..8]
  // Reached by a chain of options with captions from event 1 even if every
  // condition held: what is not is cut off from the start by the targets alone.
  std::vector<bool> chained;                  // index 0..10000
};

// Reads the story only: the player's Visited and CurrentEvent stay as they are.
Reachability ExploreStory();

}  // namespace talevorn::check
