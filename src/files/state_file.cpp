#include "files/state_file.h"

#include "files/story_file.h"
#include "model/story.h"

namespace talevorn {

void WriteStateFile(const std::string& path) {
  StoryFileGuard guard;
  CreateForWriting(path);
  WriteTextLine(GameId);
  WriteNumberLine(CurrentEvent);
  for (std::int32_t e = 1; e <= EventCount; ++e) WriteNumberLine(Visited(e));
  CloseStoryFile();
}

StateFileResult ReadStateFile(const std::string& path) {
  StoryFileGuard guard;
  OpenForReading(path);
  if (ReadTextLine() != GameId) {
    CloseStoryFile();
    return StateFileResult::Refused;
  }
  // The event goes through a local: one the tables do not hold refuses the
  // file like another game's, with nothing changed.
  std::int32_t event = 0;
  ReadNumberInto(event);
  if (!IsStoredEvent(event)) {
    CloseStoryFile();
    return StateFileResult::Refused;
  }
  // Read whole into a copy, taken only once every line has been read: a
  // file that fails at any line leaves the game where the screen shows it.
  // A flag keeps the number's lowest 8 bits, as 0..255.
  VisitedFlags visited = VisitedTable();
  for (std::int32_t e = 1; e <= EventCount; ++e) ReadNumberInto(visited[static_cast<std::size_t>(e)]);
  CloseStoryFile();
  CurrentEvent = event;
  for (std::int32_t e = 1; e <= EventCount; ++e) Visited(e) = visited[static_cast<std::size_t>(e)];
  return StateFileResult::Accepted;
}

}  // namespace talevorn
