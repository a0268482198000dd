#include "cli/publish.h"

#include "files/story_format.h"
#include "model/story.h"

namespace talevorn::cli {

void PublishGame(const std::string& projectPath, const std::string& gamePath) {
  ClearStory();
  kProjectFormat.read(projectPath);
  // The editor's check box is ticked by exactly two blanks and starts unticked.
  SaveStory(kGameFormat, gamePath, GameTitle, GameAuthor, StateSavingFlag == kStateSavingOn);
}

}  // namespace talevorn::cli
