/*
 * Copies the story tables and variables into a value that can be compared with a later copy.
 */
#include "story_snapshot.h"

#include "model/story.h"

namespace talevorn::testing {

StorySnapshot StorySnapshot::Take() {
  StorySnapshot s;
  s.texts.reserve(kEventsStored * kSlots);
  s.numbers.reserve(kEventsStored * kSlots * kFields);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int slot = 0; slot < kSlots; ++slot) {
      s.texts.push_back(EventTexts(e, slot));
      // Fields count from 1 but slots from 0, slot 0 being the event's own text.
      for (int field = 1; field <= kFields; ++field) s.numbers.push_back(EventNumbers(e, slot, field));
    }
  }
  s.currentEvent = CurrentEvent;
  s.eventCount = EventCount;
  s.gameTitle = GameTitle;
  s.gameAuthor = GameAuthor;
  s.stateSavingFlag = StateSavingFlag;
  s.gameId = GameId;
  return s;
}

}  // namespace talevorn::testing
