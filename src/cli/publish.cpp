#include "cli/publish.h"

#include "cli/named_file_error.h"
#include "files/story_format.h"
#include "model/story.h"

namespace talevorn::cli {

void PublishGame(const std::string& projectPath, const std::string& gamePath) {
  ClearStory();
  OnFile(projectPath, [&] { kProjectFormat.read(projectPath); });
  // The editor's check box is ticked by exactly two blanks and starts unticked.
  OnFile(gamePath, [&] {
    SaveStory(kGameFormat, gamePath, GameTitle, GameAuthor, StateSavingFlag == kStateSavingOn);
  });
}

}  // namespace talevorn::cli
