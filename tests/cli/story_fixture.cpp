/*
 * Turns short UTF-8 story descriptions into the global story tables and, through the real writers,
 * into files. The two write functions load first, so each call replaces the story held before.
 */
#include "story_fixture.h"

#include "cli_run.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"

namespace talevorn::cli_test {

void LoadStory(const StorySpec& story) {
  ClearStory();
  for (const EventSpec& event : story.events) {
    EventTexts(event.number, 0) = Ansi(event.text);
    int k = 0;
    // Column 0 holds the event's text, so options count from 1.
    for (const OptionSpec& option : event.options) {
      ++k;
      EventTexts(event.number, k) = Ansi(option.caption);
      EventNumbers(event.number, k, TrueEvent1) = option.true1;
      EventNumbers(event.number, k, TrueEvent2) = option.true2;
      EventNumbers(event.number, k, TrueEvent3) = option.true3;
      EventNumbers(event.number, k, FalseEvent) = option.falseEvent;
      EventNumbers(event.number, k, TargetEvent) = option.target;
    }
  }
  EventCount = LastUsedEvent();
}

void WriteProject(const std::string& path, const StorySpec& story) {
  LoadStory(story);
  // Title and author go straight to the writer; GameTitle and GameAuthor are not set here.
  WriteProjectFile(path, Ansi(story.title), Ansi(story.author), story.stateSaving);
}

void WriteGame(const std::string& path, const StorySpec& story) {
  LoadStory(story);
  WriteGameFile(path, Ansi(story.title), Ansi(story.author), story.stateSaving);
}

}  // namespace talevorn::cli_test
