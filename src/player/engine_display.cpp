/*
 * Shows an event: marks it visited, then tests its options and stacks them.
 */
#include "model/story.h"
#include "player/engine.h"

namespace talevorn::player {

bool NeedsScrollBar(int shownLines) { return shownLines > kScrollThreshold; }

EventDisplay ShowEvent(std::int32_t e) {
  EventDisplay display;
  int buttonTop = kFirstOptionTop;
  display.top[1] = kFirstOptionTop;
  Visited(e) = 1;
  for (int k = 1; k <= kOptions; ++k) {
    display.offered[k] = IsOffered(e, k);
    if (display.offered[k]) buttonTop += kOptionStep;
    // With options 1 and 3 offered, top[2] and top[3] are both 208 and top[4] is 248.
    if (k < kOptions) display.top[k + 1] = buttonTop;
  }
  return display;
}

}  // namespace talevorn::player
