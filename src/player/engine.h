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
// Whether option k (1..8) of event e is offered, given Visited as it stands.
bool IsOffered(std::int32_t e, int k);
// The window caption made from the title and the author.
std::string PlayerCaption(const std::string& title, const std::string& author);
// Whether the flag selects the state-saving command set (exactly two blanks).
bool StateSavingShown(const std::string& flag);

// What showing event e sets on screen, in the order dalej sets it.
struct EventDisplay {
  std::array<bool, 9> offered{};  // index 1..8
  std::array<int, 9> top{};       // index 1..8; top[1] is the layout's 168
};
// Marks e as happened (before the options are tested), then decides the options.
EventDisplay ShowEvent(std::int32_t e);
// TargetEvent of option k of CurrentEvent when choosing it moves; 0 when it does nothing.
std::int32_t MoveTarget(int k);

}  // namespace talevorn::player
