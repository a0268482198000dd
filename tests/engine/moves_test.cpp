/*
 * Tests how play moves from event to event: starting or restarting, choosing an option, and going
 * back to the editor with EndPlay. The story tables, CurrentEvent and the Visited table are shared
 * global state, so each test puts them in a known condition, calls one of the moves and then looks
 * at the same globals.
 */
#include <cstdint>
#include <limits>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

struct StartCase {
  const char* name;
  // A function pointer lets StartPlay and Restart go through the same checks.
  void (*start)();
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class AFreshStart : public EngineTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(AFreshStart, IsAtEventOneWithNothingHappened) {
  CurrentEvent = 77;
  // Dirties what the fixture's own StartPlay() left, or the checks below would pass even if
  // start() did nothing. The 200 shows that values other than 1 are cleared as well, and the 0
  // that event 0 is set back to 1.
  for (std::int32_t e : {1, 2, 5000, 10000}) Visited(e) = 1;
  Visited(3) = 200;
  Visited(0) = 0;
  GetParam().start();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(Visited(0), 1);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    // ASSERT stops at the first wrong event instead of reporting one failure for each event in the
    // table.
    ASSERT_EQ(Visited(e), 0) << "event " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, AFreshStart,
                         ::testing::Values(StartCase{"StartOfPlay", StartPlay}, StartCase{"Restart", Restart}),
                         RowName());

struct TargetCase {
  const char* name;
  std::int32_t target;
  // The event the choice should lead to, or 0 when the target must be ignored.
  std::int32_t move;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class ChoosingAnOption : public EngineTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ChoosingAnOption, FollowsOnlyTargetsWithinTheTables) {
  const TargetCase& c = GetParam();
  CurrentEvent = 12;
  SetOption(12, 4, {"Idź", 0, 0, 0, 0, c.target});
  EXPECT_EQ(Target(12, 4), c.move);
  // A copy taken before the choice. For target 10001, Target() gives 0, Choose() returns false,
  // CurrentEvent stays 12 and the table must still equal this copy.
  const VisitedFlags before = VisitedTable();
  EXPECT_EQ(Choose(4), c.move != 0);
  if (c.move != 0) {
    EXPECT_EQ(CurrentEvent, c.move);
    EXPECT_EQ(Visited(c.move), 1) << "the event moved to has happened";
  } else {
    EXPECT_EQ(CurrentEvent, 12);
    EXPECT_TRUE(VisitedTable() == before) << "a choice that does nothing changed Visited";
  }
}

// 10000 is the last target followed and 10001 the first one ignored.
INSTANTIATE_TEST_SUITE_P(Targets, ChoosingAnOption,
                         ::testing::Values(TargetCase{"Event5", 5, 5}, TargetCase{"Event1", 1, 1},
                                           TargetCase{"TheLastEvent", 10000, 10000}, TargetCase{"Zero", 0, 0},
                                           TargetCase{"Negative", -3, 0}, TargetCase{"AboveTheTables", 10001, 0},
                                           TargetCase{"HighestInteger", std::numeric_limits<std::int32_t>::max(), 0},
                                           TargetCase{"LowestInteger", std::numeric_limits<std::int32_t>::min(), 0}),
                         RowName());

TEST_F(EngineTest, ChoosingReadsTheOptionOfTheCurrentEventAtTheTime) {
  SetOption(1, 3, {"Idź", 0, 0, 0, 0, 20});
  // Option 3 of event 1 has another target, 20, so a choice that used the wrong event would end
  // there and not at 30.
  SetOption(2, 3, {"Idź", 0, 0, 0, 0, 30});
  CurrentEvent = 2;
  ASSERT_TRUE(Choose(3));
  EXPECT_EQ(CurrentEvent, 30);
  CurrentEvent = 2;
  // Changes the table directly between two choices; the second must give 31, which rules out a
  // target remembered from the first.
  EventNumbers(2, 3, TargetEvent) = 31;
  ASSERT_TRUE(Choose(3));
  EXPECT_EQ(CurrentEvent, 31);
}

TEST_F(EngineTest, EndPlayGivesTheEditorItsStoryAndEventBack) {
  EventTexts(4, 0) = "Edytor";
  SetOption(4, 8, {"Opcja edytora", 1, 2, 3, 4, 5});
  EventTexts(10000, 8) = "Ostatnia";
  // The order matters: the story has to be stashed before ClearStory() empties the tables, or
  // EndPlay() would have nothing of the editor's to bring back.
  StashStory();
  SavedEvent = 4;
  ClearStory();
  EventTexts(4, 0) = "Gra";
  SetOption(1, 1, {"Opcja gry", 0, 0, 0, 0, 2});
  GameId = "gra";
  CurrentEvent = 2;
  Visited(2) = 1;

  EndPlay();

  EXPECT_EQ(CurrentEvent, 4);
  EXPECT_EQ(EventTexts(4, 0), "Edytor");
  EXPECT_EQ(EventTexts(4, 8), "Opcja edytora");
  EXPECT_EQ(EventTexts(10000, 8), "Ostatnia");
  // SetOption stored 1 to 5 in the order of the field constants, so each field must hold its own
  // index. Two fields swapped on the way back would show.
  for (int field = TrueEvent1; field <= TargetEvent; ++field) EXPECT_EQ(EventNumbers(4, 8, field), field);
  // The game filled this option, which the editor's story left empty. Restoring must therefore
  // replace the tables whole and not merely lay the editor's entries over the game's.
  EXPECT_EQ(EventTexts(1, 1), "");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 0);
  // The game's own state stays as the game left it.
  EXPECT_EQ(GameId, "gra");
  EXPECT_EQ(Visited(2), 1);
}

}  // namespace
}  // namespace talevorn::engine::testing
