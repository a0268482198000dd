/*
 * Resets, follows and ends a play over the shared story tables and CurrentEvent.
 */
#include "model/story.h"
#include "player/engine.h"

namespace talevorn::player {

void ResetVisited() {
  CurrentEvent = kStartEvent;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) Visited(e) = 0;
  // Index 0 counts as happened, so a TrueEvent of 0 holds.
  Visited(0) = 1;
}

std::int32_t MoveTarget(int k) {
  const std::int32_t target = EventNumbers(CurrentEvent, k, TargetEvent);
  return IsStoredEvent(target) ? target : 0;
}

void EndPlay() {
  RestoreStory();
  CurrentEvent = SavedEvent;
}

}  // namespace talevorn::player
