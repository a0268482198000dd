#include <cstdint>
#include <limits>
#include <string>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

constexpr std::int32_t kHappened = 3;     // Visited = 1
constexpr std::int32_t kNotHappened = 4;  // Visited = 0
constexpr std::int32_t kOddByte = 5;      // Visited = 2, as a loaded state can leave it
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

struct OfferingCase {
  const char* name;
  std::string caption;
  std::int32_t true1, true2, true3, falseEvent;
  bool offered;
};

const OfferingCase kOfferingCases[] = {
    {"empty caption", "", 0, 0, 0, 0, false},
    {"empty caption, conditions holding", "", kHappened, 0, 0, kNotHappened, false},
    {"blank caption", " ", 0, 0, 0, 0, true},
    {"no conditions", "Idź", 0, 0, 0, 0, true},
    {"TrueEvent1 happened", "Idź", kHappened, 0, 0, 0, true},
    {"TrueEvent1 not happened", "Idź", kNotHappened, 0, 0, 0, false},
    {"TrueEvent2 not happened", "Idź", kHappened, kNotHappened, 0, 0, false},
    {"TrueEvent3 not happened", "Idź", kHappened, kHappened, kNotHappened, 0, false},
    {"all three happened", "Idź", kHappened, kHappened, kHappened, 0, true},
    {"FalseEvent not happened", "Idź", 0, 0, 0, kNotHappened, true},
    {"FalseEvent happened", "Idź", 0, 0, 0, kHappened, false},
    {"TrueEvent1 holding 2", "Idź", kOddByte, 0, 0, 0, false},
    {"FalseEvent holding 2", "Idź", 0, 0, 0, kOddByte, false},
    {"TrueEvent1 negative", "Idź", -1, 0, 0, 0, false},
    {"TrueEvent2 above the tables", "Idź", 0, 10001, 0, 0, false},
    {"TrueEvent3 lowest integer", "Idź", 0, 0, kIntMin, 0, false},
    {"TrueEvent1 last stored event, happened", "Idź", 10000, 0, 0, 0, true},
    {"FalseEvent negative", "Idź", 0, 0, 0, -999, true},
    {"FalseEvent above the tables", "Idź", 0, 0, 0, 10001, true},
    {"FalseEvent highest integer", "Idź", 0, 0, 0, kIntMax, true},
    {"FalseEvent last stored event, happened", "Idź", 0, 0, 0, 10000, false},
};

// The flags are the question's own: the player's Visited, as start of play
// left it, holds none of them.
TEST_F(EngineTest, OfferingRuleFollowsCaptionAndConditions) {
  VisitedFlags visited{};
  visited[0] = 1;
  visited[kHappened] = 1;
  visited[kNotHappened] = 0;
  visited[kOddByte] = 2;
  visited[10000] = 1;
  for (const OfferingCase& c : kOfferingCases) {
    SCOPED_TRACE(c.name);
    SetOption(7, 2, {c.caption, c.true1, c.true2, c.true3, c.falseEvent});
    EXPECT_EQ(IsOffered(7, 2, visited), c.offered);
    EXPECT_EQ(OfferedOptions(7, visited)[2], c.offered);
  }
}

TEST_F(EngineTest, TargetEventPlaysNoPartInOffering) {
  for (std::int32_t target : {0, -4, 10001, 12}) {
    SCOPED_TRACE(target);
    SetOption(7, 8, {"Idź", 0, 0, 0, 0, target});
    EXPECT_TRUE(IsOffered(7, 8, VisitedTable()));
  }
}

TEST_F(EngineTest, ShownEventCountsAsHappenedForItsOwnOptions) {
  SetOption(9, 1, {"Wymaga siebie", 9});
  SetOption(9, 2, {"Wyklucza siebie", 0, 0, 0, 9});
  ASSERT_EQ(Visited(9), 0);
  CurrentEvent = 9;
  const Offered offered = Show();
  EXPECT_EQ(Visited(9), 1);
  EXPECT_TRUE(offered[1]);
  EXPECT_FALSE(offered[2]);
}

TEST_F(EngineTest, ConditionOfZeroLooksAtEventZero) {
  SetOption(2, 1, {"Idź"});
  Visited(0) = 0;  // only start of play keeps it at 1
  EXPECT_FALSE(IsOffered(2, 1, VisitedTable()));
  StartPlay();
  EXPECT_TRUE(IsOffered(2, 1, VisitedTable()));
}

}  // namespace
}  // namespace talevorn::engine::testing
