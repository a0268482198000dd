#pragma once

// The checker's findings over the story as a reader left it in the tables.

#include <cstdint>
#include <vector>

#include "check/play_search.h"
#include "check/reachability.h"

namespace talevorn::check {

enum class Problem {
  CountOutOfRange,   // value: EventCount
  Unreachable,       // a used event that no play from event 1 reaches; unreached: why
  DroppedOnSave,     // an event holding only negative numbers above value, LastUsedEvent
  UncarriedByte,     // option 0: the event's text; value: the first such byte
  NumberOutOfRange,  // field, value
  NeverOffered,      // blocker (and field, value for the condition at fault)
  EmptyTarget,       // value: the target, an event with no text and no options
  DeadEnd,           // a reached event with captions where no option that leads somewhere can be offered
  TitleByte,         // value: the byte
  AuthorByte,        // value: the byte
  Undecided,         // value: the used events the search's budget left undecided
};

// Why an option of a reached event can never be offered, in the order tested.
enum class Blocker {
  None,
  NoCaption,
  ExcludesItself,     // FalseEvent is the event being shown
  ExcludesStart,      // FalseEvent is event 1, which has always happened
  RequiresExcluded,   // a TrueEvent equals the FalseEvent
  RequiresUnreached,  // a TrueEvent that no play reaches
  RequiresNothing,    // a TrueEvent that names no event of the tables
  NeverTogether,      // each condition can hold, but never all at once where the event is reached
};

// Why a used event cannot be reached.
enum class Unreached {
  NoChain,  // no chain of options from event 1 leads there, even if every condition held
  Barred,   // every chain needs an event that cannot have happened (yet), or excludes one that has
};

struct Finding {
  Problem problem;
  std::int32_t event = 0;
  int option = 0;
  int field = 0;
  std::int32_t value = 0;
  Blocker blocker = Blocker::None;
  Unreached unreached = Unreached::NoChain;
};

// Whether a finding is something wrong with the story, rather than the
// checker's own limit (Undecided).
bool IsProblem(const Finding& finding);

struct StoryCheck {
  std::vector<Finding> findings;
  Reachability fast;
  PlaySearch search;
  // Whether the search left event e open: the fast pass may reach it, the search did not, and it was not complete.
  bool Undecided(std::int32_t e) const { return fast.reached[e] && !search.Reached(e) && !search.Complete(); }
};

// In event order; within an event: the event's own findings, then options 1..8,
// then a dead end. The count comes first, title, author and what stayed
// undecided last. Reads the story only.
StoryCheck CheckStoryWithPaths(std::size_t budget = kSearchStates);
std::vector<Finding> CheckStory();

}  // namespace talevorn::check
