#pragma once

// The one wording of the story's figures, in UTF-8.

#include <string>
#include <utility>
#include <vector>

#include "check/story_stats.h"

namespace talevorn::check {

// One figure a line: its name and its value.
std::vector<std::pair<std::string, std::string>> StatsLines(const StoryStats& stats);
// The figures on one short line, for a status line.
std::string StatsSummary(const StoryStats& stats);

}  // namespace talevorn::check
