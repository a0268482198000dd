#pragma once

// The bytes the writers must give for a story, written out independently of
// them: every value on a line of its own, in each format's order.

#include <string>

#include "expected_story.h"

namespace talevorn::fuzz {

// The texts as they stand in the story; the flag line from stateSaving.
std::string ProjectBytes(const ExpectedStory& story, bool stateSaving);
// The texts unshifted as they stand in the story, shifted here; the flag line as story.flag.
std::string GameBytes(const ExpectedStory& story);

}  // namespace talevorn::fuzz
