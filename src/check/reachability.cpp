/*
 * Finds by a fixpoint which events and options play might reach, and separately which events a
 * chain of captioned options leads to with conditions ignored. Reaching an event queues it once;
 * taking it off the queue tests its options and those parked under it, and an option that passes
 * reaches its target. Since events once reached stay reached, an option once possible stays so,
 * and the order of the queue does not change the result.
 */
#include "check/reachability.h"

#include <utility>

#include "engine/engine.h"
#include "model/story.h"

namespace talevorn::check {
namespace {

constexpr std::array kTrueFields{TrueEvent1, TrueEvent2, TrueEvent3};

class Explorer {
 public:
  Explorer() : waiting_(kEventsStored + 1) {
    result_.reached.assign(kEventsStored + 1, false);
    result_.possible.assign(kEventsStored + 1, {});
    // As at the start of play: nothing has happened, and a condition of 0 holds.
    visited_[0] = 1;
  }

  Reachability Run() {
    Chain();
    Reach(engine::kStartEvent);
    while (!queue_.empty()) {
      const std::int32_t e = queue_.back();
      queue_.pop_back();
      for (int k = 1; k <= kOptions; ++k) Consider(e, k);
      // Options that were waiting for e to be reached get another look.
      for (const auto& [waiter, k] : std::exchange(waiting_[e], {})) Consider(waiter, k);
    }
    return std::move(result_);
  }

 private:
  void Chain() {
    result_.chained.assign(kEventsStored + 1, false);
    result_.chained[engine::kStartEvent] = true;
    std::vector<std::int32_t> queue{engine::kStartEvent};
    while (!queue.empty()) {
      const std::int32_t e = queue.back();
      queue.pop_back();
      for (int k = 1; k <= kOptions; ++k) {
        const std::int32_t target = engine::Target(e, k);
        if (target == 0 || EventTexts(e, k).empty() || result_.chained[target]) continue;
        result_.chained[target] = true;
        queue.push_back(target);
      }
    }
  }

  void Reach(std::int32_t e) {
    if (result_.reached[e]) return;
    // Marked when queued, not when taken off: an option tested in between already sees e as
    // reached and so need not park under it.
    result_.reached[e] = true;
    queue_.push_back(e);
  }

  bool OfferedAtBest(std::int32_t e, int k) {
    std::array<std::int32_t, 5> touched{e, engine::kStartEvent};
    std::size_t count = 2;
    for (int field : kTrueFields) {
      const std::int32_t t = EventNumbers(e, k, field);
      if (IsStoredEvent(t) && result_.reached[t]) touched[count++] = t;
    }
    for (std::size_t i = 0; i < count; ++i) visited_[touched[i]] = 1;
    // Cleared after the required events are set, so an event both required and excluded ends at 0.
    const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
    if (IsStoredEvent(excluded) && excluded != e && excluded != engine::kStartEvent) {
      visited_[excluded] = 0;
    }
    const bool offered = engine::IsOffered(e, k, visited_);
    for (std::size_t i = 0; i < count; ++i) visited_[touched[i]] = 0;
    return offered;
  }

  void Consider(std::int32_t e, int k) {
    if (result_.possible[e][k]) return;
    if (!OfferedAtBest(e, k)) {
      // It may become possible once an event it requires is reached.
      for (int field : kTrueFields) {
        // Parking under one missing event is enough: an option requiring 5 and 9 waits under 5,
        // and once 5 is reached it moves to 9.
        const std::int32_t t = EventNumbers(e, k, field);
        if (IsStoredEvent(t) && !result_.reached[t]) {
          waiting_[t].emplace_back(e, k);
          return;
        }
      }
      // No requirement is left to wait for, so the option stays impossible.
      return;
    }
    result_.possible[e][k] = true;
    if (const std::int32_t target = engine::Target(e, k); target > 0) Reach(target);
  }

  Reachability result_;
  // The kindest Visited an option of the event in question can meet; all 0 between questions but element 0.
  VisitedFlags visited_{};
  std::vector<std::int32_t> queue_;
  std::vector<std::vector<std::pair<std::int32_t, int>>> waiting_;
};

}  // namespace

Reachability ExploreStory() { return Explorer().Run(); }

}  // namespace talevorn::check
