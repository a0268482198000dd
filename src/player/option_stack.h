#pragma once

// Where the player window stacks the offered option buttons under the text:
// the first at Button1's top, each next one an option step lower, in slot
// order and without gaps.

#include <array>

#include "engine/engine.h"

namespace talevorn::player {

inline constexpr int kFirstOptionTop = 168;
inline constexpr int kOptionStep = 40;

// The tops of option buttons 1..8 for these offered options, hidden ones
// included (they go where the next offered one would); index 0 is unused.
std::array<int, kOptions + 1> OptionTops(const engine::Offered& offered);

}  // namespace talevorn::player
