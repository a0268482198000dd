/*
 * Looks through one event's slots for content, and takes the last used event once, at
 * construction.
 */
#include "model/used_events.h"

#include "model/story.h"

namespace talevorn {

bool HoldsContent(std::int32_t e) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // An e outside 1..10000 throws std::out_of_range here, at slot 0.
    if (!EventTexts(e, slot).empty()) return true;
    for (int f = 1; f <= kFields; ++f) {
      if (EventNumbers(e, slot, f) != 0) return true;
    }
  }
  return false;
}

UsedEvents::UsedEvents() : last_(LastUsedEvent()) {}

}  // namespace talevorn
