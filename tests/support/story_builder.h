#pragma once

// Small stories written out as specs, built into the model and written with
// the real writers; and the model brought back to how a run starts.

#include <cstdint>
#include <string>
#include <vector>

namespace talevorn::testing {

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

// Every table empty (the backup tables too), Visited all 0 and every story
// variable as at the start of a run.
void ResetStory();
// Option k of event e as the row describes it, texts in Windows-1250.
void SetOption(std::int32_t e, int k, const OptionSpec& option);
// ClearStory, then the events; EventCount := LastUsedEvent.
void LoadStory(const StorySpec& story);
// LoadStory, then the story written with its title, author and state saving.
void WriteProject(const std::string& path, const StorySpec& story);
void WriteGame(const std::string& path, const StorySpec& story);

}  // namespace talevorn::testing
