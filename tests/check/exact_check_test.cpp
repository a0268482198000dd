// The search of play against an exhaustive search made of the engine's own
// offering rule over every set of happened events, on many random small
// stories: every path found replays in the engine and is as short as any,
// every event called unreachable is, and the checker's verdicts on options
// and dead ends are the engine's.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "check/story_check.h"
#include "check/witness_path.h"
#include "engine/engine.h"
#include "model/story.h"

namespace talevorn {
namespace {

constexpr int kMaxEvents = 7;
constexpr int kStories = 250;

// Events 1..n with up to five options each, whose numbers are mostly events
// of the story, now and then 0, negative or beyond it.
int RandomStory(std::mt19937& random) {
  ClearStory();
  const int n = std::uniform_int_distribution(2, kMaxEvents)(random);
  auto pick = [&](int zeroWeight) {
    const int roll = std::uniform_int_distribution(0, 99)(random);
    if (roll < zeroWeight) return 0;
    if (roll < zeroWeight + 3) return -1;
    if (roll < zeroWeight + 5) return n + 1;
    return std::uniform_int_distribution(1, n)(random);
  };
  for (std::int32_t e = 1; e <= n; ++e) {
    EventTexts(e, 0) = "Zdarzenie";
    const int options = std::uniform_int_distribution(0, 5)(random);
    for (int k = 1; k <= options; ++k) {
      if (std::uniform_int_distribution(0, 9)(random) > 0) EventTexts(e, k) = "Opcja";
      EventNumbers(e, k, TrueEvent1) = pick(55);
      EventNumbers(e, k, TrueEvent2) = pick(80);
      EventNumbers(e, k, TrueEvent3) = pick(92);
      EventNumbers(e, k, FalseEvent) = pick(60);
      EventNumbers(e, k, TargetEvent) = pick(5);
    }
  }
  EventCount = LastUsedEvent();
  return n;
}

// Every state of play (event, the set of events 1..n happened), from the
// start, in the order of the moves: the fewest events of a play to each
// event, and whether each option is ever offered.
struct Exhaustive {
  std::vector<int> shortest;  // [event]: events of a shortest play; 0 for none
  std::vector<std::array<bool, kOptions + 1>> offered;

  explicit Exhaustive(int n) : shortest(n + 2, 0), offered(n + 2) {
    struct State {
      std::int32_t event;
      unsigned happened;
      int events;
    };
    // An option may lead to event n + 1, an empty one.
    std::vector<std::vector<bool>> seen(n + 2, std::vector<bool>(1u << (n + 1), false));
    std::vector<State> queue{{1, 1u, 1}};
    seen[1][1] = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const State state = queue[next];
      if (shortest[state.event] == 0) shortest[state.event] = state.events;
      VisitedFlags visited{};
      visited[0] = 1;
      for (int e = 1; e <= n + 1; ++e) visited[e] = (state.happened >> (e - 1) & 1u) != 0 ? 1 : 0;
      for (int k = 1; k <= kOptions; ++k) {
        if (!engine::IsOffered(state.event, k, visited)) continue;
        offered[state.event][k] = true;
        const std::int32_t target = engine::Target(state.event, k);
        if (target == 0) continue;
        const unsigned happened = state.happened | 1u << (target - 1);
        if (seen[target][happened]) continue;
        seen[target][happened] = true;
        queue.push_back({target, happened, state.events + 1});
      }
    }
  }
};

bool HasFinding(const std::vector<check::Finding>& findings, check::Problem problem, std::int32_t e, int k = 0) {
  for (const check::Finding& f : findings) {
    if (f.problem == problem && f.event == e && f.option == k) return true;
  }
  return false;
}

TEST(ExactCheck, AgreesWithAnExhaustiveSearchOnRandomSmallStories) {
  std::mt19937 random(20270102);
  for (int story = 0; story < kStories; ++story) {
    const int n = RandomStory(random);
    const Exhaustive truth(n);
    const check::StoryCheck result = check::CheckStoryWithPaths();
    ASSERT_TRUE(result.search.Complete()) << "story " << story;
    for (std::int32_t e = 1; e <= n; ++e) {
      SCOPED_TRACE(::testing::Message() << "story " << story << ", event " << e);
      const check::WitnessPath path = check::ShortestPath(e);
      if (truth.shortest[e] == 0) {
        EXPECT_EQ(path.answer, check::PathAnswer::Unreachable);
        EXPECT_TRUE(HasFinding(result.findings, check::Problem::Unreachable, e));
        continue;
      }
      ASSERT_EQ(path.answer, check::PathAnswer::Found);
      EXPECT_EQ(static_cast<int>(path.steps.size()), truth.shortest[e]);
      EXPECT_TRUE(check::StartPlayAt(path)) << "the path does not replay";
      EXPECT_EQ(CurrentEvent, e);
      EXPECT_FALSE(HasFinding(result.findings, check::Problem::Unreachable, e));
      bool leadsOn = false;
      bool captions = false;
      for (int k = 1; k <= kOptions; ++k) {
        captions = captions || !EventTexts(e, k).empty();
        leadsOn = leadsOn || (truth.offered[e][k] && engine::Target(e, k) != 0);
        const bool present = !EventTexts(e, k).empty() || EventNumbers(e, k, TargetEvent) != 0 ||
                             EventNumbers(e, k, TrueEvent1) != 0 || EventNumbers(e, k, FalseEvent) != 0 ||
                             EventNumbers(e, k, TrueEvent2) != 0 || EventNumbers(e, k, TrueEvent3) != 0;
        if (present) {
          EXPECT_EQ(HasFinding(result.findings, check::Problem::NeverOffered, e, k), !truth.offered[e][k])
              << "option " << k;
        }
      }
      EXPECT_EQ(HasFinding(result.findings, check::Problem::DeadEnd, e), captions && !leadsOn);
    }
  }
}

// A path in a story whose plays must go round to pick up what a later
// option needs: the shortest play is longer than the chain of targets.
TEST(ExactCheck, AShortestPathGoesRoundForWhatAConditionNeeds) {
  ClearStory();
  EventTexts(1, 1) = "Do drzwi";
  EventNumbers(1, 1, TargetEvent) = 3;
  EventTexts(1, 2) = "Po klucz";
  EventNumbers(1, 2, TargetEvent) = 2;
  EventTexts(2, 1) = "Wróć";
  EventNumbers(2, 1, TargetEvent) = 1;
  EventTexts(3, 1) = "Otwórz";
  EventNumbers(3, 1, TrueEvent1) = 2;
  EventNumbers(3, 1, TargetEvent) = 4;
  EventTexts(4, 0) = "Skarbiec";
  const check::WitnessPath path = check::ShortestPath(4);
  ASSERT_EQ(path.answer, check::PathAnswer::Found);
  EXPECT_EQ(path.steps, (std::vector<check::Step>{{1, 2}, {2, 1}, {1, 1}, {3, 1}, {4, 0}}));
  EXPECT_TRUE(check::StartPlayAt(path));
  EXPECT_EQ(Visited(2), 1);
}

// Within too small a budget the search says what it could not tell.
TEST(ExactCheck, ABudgetTooSmallLeavesEventsUndecided) {
  ClearStory();
  for (std::int32_t e = 1; e <= 5; ++e) {
    EventTexts(e, 0) = "Krok";
    EventTexts(e, 1) = "Dalej";
    EventNumbers(e, 1, TargetEvent) = e + 1;
    EventNumbers(e, 1, FalseEvent) = 9;  // a condition, so the search has work
  }
  EventTexts(6, 0) = "Koniec";
  EventTexts(9, 0) = "Nigdzie";
  const check::StoryCheck result = check::CheckStoryWithPaths(3);
  EXPECT_FALSE(result.search.Complete());
  EXPECT_TRUE(result.Undecided(5) && result.Undecided(6));
  EXPECT_FALSE(result.Undecided(2));
  EXPECT_FALSE(result.Undecided(9)) << "the fast pass proves it unreachable";
  ASSERT_FALSE(result.findings.empty());
  const check::Finding& last = result.findings.back();
  EXPECT_EQ(last.problem, check::Problem::Undecided);
  EXPECT_EQ(last.value, 3) << "events 4, 5 and 6";
  EXPECT_FALSE(check::IsProblem(last));
  EXPECT_EQ(check::ShortestPath(6, 3).answer, check::PathAnswer::Undecided);
  EXPECT_EQ(check::ShortestPath(6).answer, check::PathAnswer::Found);
}

// Play from an event that no play reaches stands there with nothing else happened.
TEST(ExactCheck, PlayFromAnUnreachableEventStartsThereAlone) {
  ClearStory();
  EventTexts(1, 0) = "Start";
  EventTexts(4, 0) = "Zapomniane";
  const check::WitnessPath path = check::ShortestPath(4);
  EXPECT_EQ(path.answer, check::PathAnswer::Unreachable);
  EXPECT_EQ(path.unreached, check::Unreached::NoChain);
  EXPECT_FALSE(check::StartPlayAt(path));
  EXPECT_EQ(CurrentEvent, 4);
  engine::Show();
  for (std::int32_t e = 1; e <= kEventsStored; ++e) EXPECT_EQ(Visited(e), e == 4 ? 1 : 0) << e;
}

}  // namespace
}  // namespace talevorn
