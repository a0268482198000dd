#include "cli/publish.h"

#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"

namespace talevorn::cli {

void PublishGame(const std::string& projectPath, const std::string& gamePath) {
  ClearStory();
  ReadProjectFile(projectPath);
  EventCount = LastUsedEvent();
  // The editor's check box is ticked by exactly two blanks and starts unticked.
  WriteGameFile(gamePath, GameTitle, GameAuthor, StateSavingFlag == kStateSavingOn);
}

}  // namespace talevorn::cli
