#pragma once

// The player's rules as whole state changes over the story model, and the
// questions they rest on. Nothing here knows a window or a pixel, so every
// front end plays the same way. Play changes no story state but
// CurrentEvent and Visited.

#include <array>
#include <cstdint>
#include <string>

#include "model/story.h"

namespace talevorn::engine {

inline constexpr std::int32_t kStartEvent = 1;
inline constexpr int kScrollThreshold = 8;  // more shown lines than this get a scroll bar
inline constexpr const char* kTitleAuthorSeparator = "     Autor: ";
inline constexpr const char* kAuthorOnlyPrefix = "Autor: ";

// Whether each option 1..8 of an event is offered; index 0 is unused.
using Offered = std::array<bool, kOptions + 1>;

// Start of play, and restart alike: CurrentEvent := 1, Visited(1..10000) := 0,
// Visited(0) := 1.
void StartPlay();
void Restart();
// Showing CurrentEvent: marks it as happened, then decides its options, so
// that they already see it as happened.
Offered Show();
// Choosing option k (1..8) of CurrentEvent, its TargetEvent read now: when
// that names an event of the tables, CurrentEvent moves there and it is
// marked as happened, and the answer is true; otherwise nothing changes.
bool Choose(int k);
// The end of play gives the editor its story back: RestoreStory, then
// CurrentEvent := SavedEvent.
void EndPlay();

// The event that choosing option k of event e leads to; 0 when choosing it
// does nothing (a TargetEvent of 0 or less, or above the tables).
std::int32_t Target(std::int32_t e, int k);
// Whether option k (1..8) of event e (1..10000) is offered when the events
// marked in `visited` have happened. Only exactly 1 counts as happened and
// only exactly 0 as not happened. A condition naming no event of the tables:
// a TrueEvent never holds, a FalseEvent always does (an event that does not
// exist has not happened).
bool IsOffered(std::int32_t e, int k, const VisitedFlags& visited);
Offered OfferedOptions(std::int32_t e, const VisitedFlags& visited);

// The player's caption made from the title and the author.
std::string PlayerCaption(const std::string& title, const std::string& author);
// Whether the flag selects the state-saving command set (exactly two blanks).
bool StateSavingShown(const std::string& flag);
// Whether a text shown in this many wrapped lines gets a vertical scroll bar.
bool NeedsScrollBar(int shownLines);

}  // namespace talevorn::engine
