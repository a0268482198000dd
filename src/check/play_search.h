#pragma once

// The exact search of play. What the player can do at an event depends only
// on which events have happened, so a state of play is the event shown and
// the set of events that have happened; of that set only the events that
// some condition of a possible option names can make a difference, and the
// search keeps only those. It goes through the states in the order of the
// moves they take from the start of play (so the first play it finds to an
// event is a shortest one), within a budget of states.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/reachability.h"
#include "model/story_limits.h"

namespace talevorn::check {

// States searched at most: a story whose conditions need more is left
// partly undecided rather than taking all memory and minutes.
inline constexpr std::size_t kSearchStates = 2'000'000;

// One event of a play and the option chosen there; 0 at the last event.
struct Step {
  std::int32_t event = 0;
  int option = 0;
  friend bool operator==(const Step&, const Step&) = default;
};

class PlaySearch {
 public:
  // Searches from the start of play until everything the fast pass left
  // open is settled, the budget is spent, or `goal` (1..10000; 0 for none)
  // is reached. Reads the story only.
  PlaySearch(const Reachability& fast, std::size_t budget = kSearchStates, std::int32_t goal = 0);

  // Every state was seen, or nothing more could be learnt: what was not
  // reached cannot be, and an option not seen offered never is.
  bool Complete() const { return complete_; }
  bool Reached(std::int32_t e) const { return first_[e] >= 0; }
  // Whether option k of event e was offered in some state seen.
  bool Offered(std::int32_t e, int k) const { return offered_[e][k]; }
  // A shortest play from event 1 to e: its events in order, each with the
  // option chosen there; empty when e was not reached.
  std::vector<Step> Path(std::int32_t e) const;
  // The events of that play; 0 when e was not reached.
  int PathLength(std::int32_t e) const;

 private:
  struct Compiled {
    bool possible = false;
    std::int32_t target = 0;
    std::array<int, 3> required{-1, -1, -1};  // bits of events that must have happened
    int excluded = -1;                         // the bit of the event that must not have
  };

  void Compile(const Reachability& fast);
  void Run(std::size_t budget, std::int32_t goal);
  bool Holds(const Compiled& option, std::size_t state) const;
  // Adds the state unless it is known; false when the budget allows no more.
  bool Add(std::int32_t e, const std::uint64_t* mask, std::int32_t parent, int option, std::size_t budget);
  std::size_t Hash(std::int32_t e, const std::uint64_t* mask) const;
  void Grow();

  std::vector<int> bit_;  // [event]: its bit in a state's set, -1 for none
  std::size_t words_ = 0;
  // The options of each event the fast pass reaches, which alone the search meets.
  std::vector<std::int32_t> compiled_;  // [event]: its index into options_, -1 for none
  std::vector<std::array<Compiled, kOptions + 1>> options_;
  // The states, in the order found.
  std::vector<std::int32_t> event_;
  std::vector<std::int32_t> parent_;
  std::vector<std::int32_t> depth_;  // events of the play that first met it
  std::vector<std::uint8_t> option_;
  std::vector<std::uint64_t> masks_;
  std::vector<std::int32_t> table_;  // open addressing over the states; -1 empty
  std::vector<std::int32_t> first_;  // [event]: the first state at it, -1 for none
  std::vector<std::array<bool, kOptions + 1>> offered_;
  // Events the fast pass reaches and options it calls possible that the search has not met yet.
  std::size_t open_ = 0;
  bool complete_ = false;
};

}  // namespace talevorn::check
