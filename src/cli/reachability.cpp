/*
 * Finds the events a story can reach from the start event and the options that can be chosen on
 * the way. Each reached event is queued once; its options are tested with the player's own rules
 * under the most favourable visited marks, and their targets are queued in turn. The search
 * overwrites the shared Visited marks and CurrentEvent, so a game in progress would lose both.
 */
#include "cli/reachability.h"

#include <utility>

#include "model/story.h"
#include "player/engine.h"

namespace talevorn::cli {
namespace {

constexpr std::array kTrueFields{TrueEvent1, TrueEvent2, TrueEvent3};

class Explorer {
 public:
  Explorer() : waiting_(kEventsStored + 1) {
    result_.reached.assign(kEventsStored + 1, false);
    result_.possible.assign(kEventsStored + 1, {});
  }

  Reachability Run() {
    player::ResetVisited();
    Reach(player::kStartEvent);
    while (!queue_.empty()) {
      const std::int32_t e = queue_.back();
      queue_.pop_back();
      for (int k = 1; k <= kOptions; ++k) Consider(e, k);
      // Options that were waiting for e to be reached get another look.
      for (const auto& [waiter, k] : std::exchange(waiting_[e], {})) Consider(waiter, k);
    }
    player::ResetVisited();
    return std::move(result_);
  }

 private:
  void Reach(std::int32_t e) {
    if (result_.reached[e]) return;
    result_.reached[e] = true;
    queue_.push_back(e);
  }

  bool OfferedAtBest(std::int32_t e, int k) {
    // Two fixed entries plus at most three required events fill the five places.
    std::array<std::int32_t, 5> touched{e, player::kStartEvent};
    std::size_t count = 2;
    for (int field : kTrueFields) {
      const std::int32_t t = EventNumbers(e, k, field);
      if (IsStoredEvent(t) && result_.reached[t]) touched[count++] = t;
    }
    for (std::size_t i = 0; i < count; ++i) Visited(touched[i]) = 1;
    const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
    if (IsStoredEvent(excluded) && excluded != e && excluded != player::kStartEvent) {
      Visited(excluded) = 0;
    }
    const bool offered = player::IsOffered(e, k);
    // The next test must start without marks left by this one.
    for (std::size_t i = 0; i < count; ++i) Visited(touched[i]) = 0;
    return offered;
  }

  void Consider(std::int32_t e, int k) {
    if (result_.possible[e][k]) return;
    if (!OfferedAtBest(e, k)) {
      // It may become possible once an event it requires is reached.
      for (int field : kTrueFields) {
        const std::int32_t t = EventNumbers(e, k, field);
        if (IsStoredEvent(t) && !result_.reached[t]) {
          // Waiting on one missing event is enough: once it is reached, Consider runs again and
          // parks the option on the next one still missing.
          waiting_[t].emplace_back(e, k);
          return;
        }
      }
      return;
    }
    result_.possible[e][k] = true;
    // MoveTarget is given only the option, so its event goes through CurrentEvent.
    CurrentEvent = e;
    const std::int32_t target = player::MoveTarget(k);
    if (target > 0) Reach(target);
  }

  Reachability result_;
  std::vector<std::int32_t> queue_;
  std::vector<std::vector<std::pair<std::int32_t, int>>> waiting_;
};

}  // namespace

Reachability ExploreStory() { return Explorer().Run(); }

}  // namespace talevorn::cli
