#pragma once

// The story in memory at one moment: the tables and the story variables,
// so that a test can show that a failed command changed none of it.

#include <cstdint>
#include <string>
#include <vector>

namespace talevorn::testing {

struct StorySnapshot {
  std::vector<std::string> texts;     // events 1..10000, slots 0..8
  std::vector<std::int32_t> numbers;  // events 1..10000, slots 0..8, fields 1..5
  std::int32_t currentEvent = 0;
  std::int32_t eventCount = 0;
  std::string gameTitle, gameAuthor, stateSavingFlag, gameId;

  static StorySnapshot Take();
  bool operator==(const StorySnapshot&) const = default;
};

}  // namespace talevorn::testing
