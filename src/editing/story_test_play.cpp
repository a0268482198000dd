// The test play of the story being edited, as its game file would be played.

#include <filesystem>

#include "editing/editing_document.h"
#include "files/game_file.h"
#include "model/story.h"

namespace talevorn {

void EditingDocument::PlayStory() {
  if (playing_) return;
  CommitPage();
  testPlayKept_ = StoryVariables{EventCount, GameTitle, GameAuthor, StateSavingFlag, GameId};
  StashStory();
  SavedEvent = CurrentEvent;
  // Saving as a game writes events 1..LastUsedEvent, each text on one line.
  EventCount = LastUsedEvent();
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    for (int slot = 0; slot < kSlots; ++slot) EventTexts(e, slot) = GameFileText(EventTexts(e, slot));
  }
  GameTitle = GameFileText(fields_.title);
  GameAuthor = GameFileText(fields_.author);
  StateSavingFlag = fields_.stateSaving ? kStateSavingOn : kStateSavingOff;
  // The game published from the project is named after it, so its saved states load there.
  GameId = std::filesystem::path(projectPath_).stem().string();
  playing_ = true;
}

void EditingDocument::PlayEnded() {
  playing_ = false;
  if (!testPlayKept_) return;
  EventCount = testPlayKept_->eventCount;
  GameTitle = testPlayKept_->title;
  GameAuthor = testPlayKept_->author;
  StateSavingFlag = testPlayKept_->stateSavingFlag;
  GameId = testPlayKept_->gameId;
  testPlayKept_.reset();
}

}  // namespace talevorn
