#pragma once

// The player's rules as plain functions over the story model, free of widgets
// so that every front end plays the same way.

#include <array>
#include <cstdint>
#include <string>

namespace talevorn::player {

inline constexpr std::int32_t kStartEvent = 1;
inline constexpr int kFirstOptionTop = 168;
inline constexpr int kOptionStep = 40;
inline constexpr int kScrollThreshold = 8;  // more shown lines than this get a scroll bar
inline constexpr const char* kTitleAuthorSeparator = "     Autor: ";
inline constexpr const char* kAuthorOnlyPrefix = "Autor: ";

// CurrentEvent := 1; Visited(1..10000) := 0; Visited(0) := 1.
void ResetVisited();
// Whether option k (1..8) of event e (1..10000) is offered, given Visited as it
// stands. A condition naming no event of the tables: a TrueEvent never holds,
// a FalseEvent always holds (an event that does not exist has not happened).
bool IsOffered(std::int32_t e, int k);
// The window caption made from the title and the author.
std::string PlayerCaption(const std::string& title, const std::string& author);
// Whether the flag selects the state-saving command set (exactly two blanks).
bool StateSavingShown(const std::string& flag);
// Whether a text shown in this many wrapped lines gets a vertical scroll bar.
bool NeedsScrollBar(int shownLines);

// What showing event e sets on screen, in the order dalej sets it.
struct EventDisplay {
  std::array<bool, 9> offered{};  // index 1..8
  std::array<int, 9> top{};       // index 1..8; top[1] is the layout's 168
};
// Marks e (1..10000) as happened (before the options are tested), then decides
// the options and stacks the offered ones from the first option top.
EventDisplay ShowEvent(std::int32_t e);
// TargetEvent of option k of CurrentEvent when choosing it moves; 0 when it
// does nothing (0, negative, or above the tables).
std::int32_t MoveTarget(int k);
// Gives the editor its story back: RestoreStory, then CurrentEvent := SavedEvent.
void EndPlay();

}  // namespace talevorn::player
