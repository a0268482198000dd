/*
 * Fills the story tables, which are global, from small specs and has the real project and game
 * writers save them. Loading replaces whatever story is in memory, and the write functions load
 * first, so they replace it too.
 */
#include "story_builder.h"

#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"
#include "windows_1250.h"

namespace talevorn::testing {

void ResetStory() {
  ClearStory();
  // Stashing the emptied story empties the backup tables as well, so it has to follow ClearStory.
  StashStory();
  for (std::int32_t e = 0; e <= kEventsStored; ++e) Visited(e) = 0;
  CurrentEvent = 0;
  SavedEvent = 0;
  EventCount = 0;
  GameTitle.clear();
  GameAuthor.clear();
  StateSavingFlag.clear();
  GameId.clear();
  FirstActivationFlag = 0;
}

void SetOption(std::int32_t e, int k, const OptionSpec& option) {
  EventTexts(e, k) = Ansi(option.caption);
  EventNumbers(e, k, TrueEvent1) = option.true1;
  EventNumbers(e, k, TrueEvent2) = option.true2;
  EventNumbers(e, k, TrueEvent3) = option.true3;
  EventNumbers(e, k, FalseEvent) = option.falseEvent;
  EventNumbers(e, k, TargetEvent) = option.target;
}

void LoadStory(const StorySpec& story) {
  ClearStory();
  for (const EventSpec& event : story.events) {
    EventTexts(event.number, 0) = Ansi(event.text);
    // k is raised before use: slot 0 holds the event's own text, so the first option lands in slot
    // 1.
    int k = 0;
    for (const OptionSpec& option : event.options) SetOption(event.number, ++k, option);
  }
  EventCount = LastUsedEvent();
}

void WriteProject(const std::string& path, const StorySpec& story) {
  LoadStory(story);
  WriteProjectFile(path, Ansi(story.title), Ansi(story.author), story.stateSaving);
}

void WriteGame(const std::string& path, const StorySpec& story) {
  LoadStory(story);
  WriteGameFile(path, Ansi(story.title), Ansi(story.author), story.stateSaving);
}

}  // namespace talevorn::testing
