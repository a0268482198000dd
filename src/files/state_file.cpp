#include "files/state_file.h"

#include <algorithm>
#include <cstddef>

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
  // The whole file is read into a copy, taken only once it has been read
  // completely: a failure on any line leaves the position as it was, so the
  // screen and the next option still agree with it. An event the tables do
  // not hold refuses the file like another game's, with nothing changed.
  std::int32_t event = 0;
  ReadNumberInto(event);
  if (!IsStoredEvent(event)) {
    CloseStoryFile();
    return StateFileResult::Refused;
  }
  // The readers hold EventCount within the tables; the copy is indexed only there.
  const std::int32_t last = std::min(EventCount, kEventsStored);
  VisitedFlags visited = VisitedTable();
  // A flag keeps the number's lowest 8 bits, as 0..255.
  for (std::int32_t e = 1; e <= last; ++e) ReadNumberInto(visited[static_cast<std::size_t>(e)]);
  CloseStoryFile();
  CurrentEvent = event;
  for (std::int32_t e = 1; e <= last; ++e) Visited(e) = visited[static_cast<std::size_t>(e)];
  return StateFileResult::Accepted;
}

}  // namespace talevorn
