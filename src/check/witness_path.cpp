/*
 * Finds a shortest play to one event and replays it through the engine. The fast pass answers
 * first, and the search runs only for an event it reaches.
 */
#include "check/witness_path.h"

#include "check/reachability.h"
#include "engine/engine.h"
#include "model/story.h"

namespace talevorn::check {

WitnessPath ShortestPath(std::int32_t n, std::size_t budget) {
  const Reachability fast = ExploreStory();
  WitnessPath path{.event = n, .answer = PathAnswer::Undecided, .steps = {}};
  if (!fast.reached[n]) {
    path.answer = PathAnswer::Unreachable;
    path.unreached = fast.chained[n] ? Unreached::Barred : Unreached::NoChain;
    return path;
  }
  // Stops at n, so the search may be incomplete even when n is found; hence Reached is asked
  // first.
  const PlaySearch search(fast, budget, n);
  if (search.Reached(n)) {
    path.answer = PathAnswer::Found;
    path.steps = search.Path(n);
  } else if (search.Complete()) {
    path.answer = PathAnswer::Unreachable;
    path.unreached = Unreached::Barred;
  }
  return path;
}

bool StartPlayAt(const WitnessPath& path) {
  engine::StartPlay();
  if (path.answer != PathAnswer::Found) {
    CurrentEvent = path.event;
    return false;
  }
  for (const Step& step : path.steps) {
    if (step.event != CurrentEvent) return false;
    if (step.option == 0) break;
    // Show comes before Choose, as showing the event marks it as happened.
    if (!engine::Show()[step.option] || !engine::Choose(step.option)) return false;
  }
  return CurrentEvent == path.event;
}

}  // namespace talevorn::check
