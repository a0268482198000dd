#pragma once

// The benchmark story made playable: the window benchmarks and the whole-
// process figures drive the player through it.

#include <cstdint>

namespace talevorn::bench {

// The event that the walk by option 1 from event 1 never reaches.
inline constexpr std::int32_t kUnreachedEvent = 10000;

// Fills the story tables with the full benchmark story, then makes every
// option offered wherever its event is shown: its three TrueEvent conditions
// name the event itself, which is marked as happened before the options are
// tested, and its FalseEvent names kUnreachedEvent. Every number stays set,
// so every page stays full. Option 1 of event e leads to e + 2 (from 9999
// back to 1), so from event 1 it walks the odd events only.
void FillPlayableStory();

// The bytes of all the story's texts, as the tables hold them.
std::int64_t StoryTextBytes();

}  // namespace talevorn::bench
