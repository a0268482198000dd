#pragma once

// Small stories built in the model and written with the real writers.

#include <cstdint>
#include <string>
#include <vector>

namespace talevorn::cli_test {

struct OptionSpec {
  std::string caption;  // UTF-8
  std::int32_t true1 = 0, true2 = 0, true3 = 0, falseEvent = 0, target = 0;
};

struct EventSpec {
  std::int32_t number;
  std::string text;                 // UTF-8
  std::vector<OptionSpec> options;  // slots 1, 2, ... in order
};

struct StorySpec {
  std::vector<EventSpec> events;
  std::string title = "";   // UTF-8
  std::string author = "";  // UTF-8
  bool stateSaving = false;
};

// ClearStory, then the events; EventCount := LastUsedEvent.
void LoadStory(const StorySpec& story);
void WriteProject(const std::string& path, const StorySpec& story);
void WriteGame(const std::string& path, const StorySpec& story);

}  // namespace talevorn::cli_test
