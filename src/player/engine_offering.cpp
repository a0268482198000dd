#include "model/story.h"
#include "player/engine.h"

namespace talevorn::player {
namespace {

// Only exactly 1 counts as happened; a loaded state may hold other bytes.
bool HasHappened(std::int32_t e) { return IsVisitedIndex(e) && Visited(e) == 1; }

// Only exactly 0 counts as not happened; an event outside the tables never has.
bool HasNotHappened(std::int32_t e) { return !IsVisitedIndex(e) || Visited(e) == 0; }

}  // namespace

bool IsOffered(std::int32_t e, int k) {
  if (EventTexts(e, k).empty()) return false;
  for (int field : {TrueEvent1, TrueEvent2, TrueEvent3}) {
    if (!HasHappened(EventNumbers(e, k, field))) return false;
  }
  const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
  return excluded == 0 || HasNotHappened(excluded);
}

}  // namespace talevorn::player
