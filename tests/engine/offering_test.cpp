/*
 * Tests the rule that decides whether an option is offered. The caption must not be empty, the
 * three true events must each hold exactly 1, and the false event must be 0, lie outside the
 * tables or hold 0. The table test hands IsOffered and OfferedOptions a Visited table of its own,
 * while the later tests work with the player's table, through VisitedTable() or Show().
 */
#include <cstdint>
#include <limits>
#include <string>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

constexpr std::int32_t kHappened = 3;     // Visited = 1
constexpr std::int32_t kNotHappened = 4;  // Visited = 0
// Neither 1 nor 0, so it fails a true condition and a false condition alike.
constexpr std::int32_t kOddByte = 5;      // Visited = 2, as a loaded state can leave it
// The extremes check that an event number is compared with the table's bounds before it is used as
// an index.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

struct OfferingCase {
  const char* name;
  std::string caption;
  std::int32_t true1, true2, true3, falseEvent;
  bool offered;
  friend void PrintTo(const OfferingCase& c, std::ostream* os) { *os << c.name; }
};

// Numbers outside the tables behave as events that never happened: as a true event, -1 blocks the
// option; as a false event, 10001 lets it through. A caption of one blank counts as a caption.
const OfferingCase kOfferingCases[] = {
    {"EmptyCaption", "", 0, 0, 0, 0, false},
    {"EmptyCaptionConditionsHolding", "", kHappened, 0, 0, kNotHappened, false},
    {"BlankCaption", " ", 0, 0, 0, 0, true},
    {"NoConditions", "Idź", 0, 0, 0, 0, true},
    {"TrueEvent1Happened", "Idź", kHappened, 0, 0, 0, true},
    {"TrueEvent1NotHappened", "Idź", kNotHappened, 0, 0, 0, false},
    {"TrueEvent2NotHappened", "Idź", kHappened, kNotHappened, 0, 0, false},
    {"TrueEvent3NotHappened", "Idź", kHappened, kHappened, kNotHappened, 0, false},
    {"AllThreeHappened", "Idź", kHappened, kHappened, kHappened, 0, true},
    {"FalseEventNotHappened", "Idź", 0, 0, 0, kNotHappened, true},
    {"FalseEventHappened", "Idź", 0, 0, 0, kHappened, false},
    {"TrueEvent1Holding2", "Idź", kOddByte, 0, 0, 0, false},
    {"FalseEventHolding2", "Idź", 0, 0, 0, kOddByte, false},
    {"TrueEvent1Negative", "Idź", -1, 0, 0, 0, false},
    {"TrueEvent2AboveTheTables", "Idź", 0, 10001, 0, 0, false},
    {"TrueEvent3LowestInteger", "Idź", 0, 0, kIntMin, 0, false},
    {"TrueEvent1LastStoredEventHappened", "Idź", 10000, 0, 0, 0, true},
    {"FalseEventNegative", "Idź", 0, 0, 0, -999, true},
    {"FalseEventAboveTheTables", "Idź", 0, 0, 0, 10001, true},
    {"FalseEventHighestInteger", "Idź", 0, 0, 0, kIntMax, true},
    {"FalseEventLastStoredEventHappened", "Idź", 0, 0, 0, 10000, false},
};

class AnOption : public EngineTest, public ::testing::WithParamInterface<OfferingCase> {};

// The flags are the question's own: the player's Visited, as start of play
// left it, holds none of them.
TEST_P(AnOption, IsOfferedByItsCaptionAndConditions) {
  const OfferingCase& c = GetParam();
  // The braces zero the table, so events not set below have not happened.
  VisitedFlags visited{};
  // Unused true conditions are 0 and look at this entry. Were it 0, even the row with no
  // conditions would not be offered.
  visited[0] = 1;
  visited[kHappened] = 1;
  visited[kNotHappened] = 0;
  visited[kOddByte] = 2;
  visited[10000] = 1;
  SetOption(7, 2, {c.caption, c.true1, c.true2, c.true3, c.falseEvent});
  EXPECT_EQ(IsOffered(7, 2, visited), c.offered);
  // The list for the whole event must agree with the answer for the single option.
  EXPECT_EQ(OfferedOptions(7, visited)[2], c.offered);
}

INSTANTIATE_TEST_SUITE_P(OfferingRule, AnOption, ::testing::ValuesIn(kOfferingCases), RowName());

struct TargetCase {
  const char* name;
  std::int32_t target;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class AnOptionsTarget : public EngineTest, public ::testing::WithParamInterface<TargetCase> {};

// Even a target that Choose() would ignore, such as 0 or 10001, leaves the option on offer;
// choosing it then does nothing.
TEST_P(AnOptionsTarget, PlaysNoPartInOffering) {
  SetOption(7, 8, {"Idź", 0, 0, 0, 0, GetParam().target});
  EXPECT_TRUE(IsOffered(7, 8, VisitedTable()));
}

INSTANTIATE_TEST_SUITE_P(Targets, AnOptionsTarget,
                         ::testing::Values(TargetCase{"Zero", 0}, TargetCase{"Negative", -4},
                                           TargetCase{"AboveTheTables", 10001}, TargetCase{"AnEvent", 12}),
                         RowName());

TEST_F(EngineTest, ShownEventCountsAsHappenedForItsOwnOptions) {
  SetOption(9, 1, {"Wymaga siebie", 9});
  SetOption(9, 2, {"Wyklucza siebie", 0, 0, 0, 9});
  // Makes sure the mark seen after Show() was set by Show() itself.
  ASSERT_EQ(Visited(9), 0);
  CurrentEvent = 9;
  const Offered offered = Show();
  EXPECT_EQ(Visited(9), 1);
  // Both results depend on the order inside Show(): the event is marked first and its options are
  // judged afterwards. The other way round, option 1 would be missing and option 2 offered.
  EXPECT_TRUE(offered[1]);
  EXPECT_FALSE(offered[2]);
}

TEST_F(EngineTest, ConditionOfZeroLooksAtEventZero) {
  SetOption(2, 1, {"Idź"});
  Visited(0) = 0;  // only start of play keeps it at 1
  // A true event of 0 is not skipped as "no condition"; it is looked up like any other number, and
  // holds just because event 0 is marked.
  EXPECT_FALSE(IsOffered(2, 1, VisitedTable()));
  StartPlay();
  EXPECT_TRUE(IsOffered(2, 1, VisitedTable()));
}

}  // namespace
}  // namespace talevorn::engine::testing
