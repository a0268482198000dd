#pragma once

// The checker's findings over the story as a reader left it in the tables.

#include <cstdint>
#include <vector>

namespace talevorn::check {

enum class Problem {
  CountOutOfRange,   // value: EventCount
  Unreachable,       // a used event that no chain of options from event 1 reaches
  UncarriedByte,     // option 0: the event's text; value: the first such byte
  NumberOutOfRange,  // field, value
  NeverOffered,      // blocker (and field, value for the condition at fault)
  EmptyTarget,       // value: the target, an event with no text and no options
  DeadEnd,           // a reached event where no option can be offered
  TitleByte,         // value: the byte
  AuthorByte,        // value: the byte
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
};

struct Finding {
  Problem problem;
  std::int32_t event = 0;
  int option = 0;
  int field = 0;
  std::int32_t value = 0;
  Blocker blocker = Blocker::None;
};

// In event order; within an event: the event's own findings, then options 1..8,
// then a dead end. The count comes first, title and author last.
std::vector<Finding> CheckStory();

}  // namespace talevorn::check
