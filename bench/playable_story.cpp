/*
 * Adapts the full benchmark story in place by overwriting its option conditions, and sums the
 * sizes of its texts.
 */
#include "playable_story.h"

#include "benchmark_story.h"
#include "model/story.h"

namespace talevorn::bench {

void FillPlayableStory() {
  // Must come first: it writes all the numbers, so running it later would undo the conditions
  // below, which leave its TargetEvent links as they are.
  FillBenchmarkStory();
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int o = 1; o <= kOptions; ++o) {
      EventNumbers(e, o, TrueEvent1) = e;
      EventNumbers(e, o, TrueEvent2) = e;
      EventNumbers(e, o, TrueEvent3) = e;
      EventNumbers(e, o, FalseEvent) = kUnreachedEvent;
    }
  }
}

std::int64_t StoryTextBytes() {
  std::int64_t bytes = 0;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int s = 0; s < kSlots; ++s) bytes += static_cast<std::int64_t>(EventTexts(e, s).size());
  }
  return bytes;
}

}  // namespace talevorn::bench
