/*
 * Exchanges the complete story in the tables with one held outside them, event by event. A second
 * SwapWithTables with the same object brings the first story back.
 */
#include "editing/whole_story.h"

#include <algorithm>
#include <utility>

#include "model/story.h"

namespace talevorn {

std::size_t WholeStory::Bytes() const {
  std::size_t bytes = sizeof(WholeStory) + gameTitle.capacity() + gameAuthor.capacity() + stateSavingFlag.capacity();
  for (const EventCells& cells : events) bytes += cells.Bytes();
  return bytes;
}

std::int32_t LastNonEmptyEvent() {
  for (std::int32_t e = kEventsStored; e >= 1; --e) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (!EventTexts(e, slot).empty()) return e;
      for (int field = 1; field <= kFields; ++field) {
        if (EventNumbers(e, slot, field) != 0) return e;
      }
    }
  }
  return 0;
}

void SwapWithTables(WholeStory& story) {
  const std::int32_t held = static_cast<std::int32_t>(story.events.size());
  // The pass must cover the longer side. With 3 events held and 10 in the tables, the vector grows
  // to 10, so events 4 to 10 move out and empty cells take their place.
  const std::int32_t reach = std::max(held, LastNonEmptyEvent());
  story.events.resize(static_cast<std::size_t>(reach));
  for (std::int32_t e = 1; e <= reach; ++e) SwapCells(e, story.events[static_cast<std::size_t>(e - 1)]);
  while (!story.events.empty() && story.events.back().Empty()) story.events.pop_back();
  // Gives back the room of the trailing empty events just dropped, which Bytes() would not count.
  story.events.shrink_to_fit();
  std::swap(GameTitle, story.gameTitle);
  std::swap(GameAuthor, story.gameAuthor);
  std::swap(StateSavingFlag, story.stateSavingFlag);
  std::swap(EventCount, story.eventCount);
  std::swap(CurrentEvent, story.currentEvent);
}

}  // namespace talevorn
