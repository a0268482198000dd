/*
 * Tests what showing an event does: which options Show() offers, which event it marks as visited,
 * and from how many lines a text needs a scroll bar. Show() takes the event from the global
 * CurrentEvent, so the tests set that first. EngineTest resets the story and restarts play before
 * each test that uses it.
 */
#include <algorithm>
#include <vector>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

struct OfferedCase {
  const char* name;
  std::vector<int> offered;  // option slots with a caption and holding conditions
  friend void PrintTo(const OfferedCase& c, std::ostream* os) { *os << c.name; }
};

class ShowingAnEvent : public EngineTest, public ::testing::WithParamInterface<OfferedCase> {};

TEST_P(ShowingAnEvent, OffersTheOptionsWhoseConditionsHold) {
  const OfferedCase& c = GetParam();
  // Every slot has a caption; the ones not offered fail a condition instead.
  for (int k = 1; k <= kOptions; ++k) SetOption(6, k, {"Opcja", 0, 0, 0, 6});
  // Lifts the failing condition. The loop above gave each slot event 6 itself as its false event,
  // and Show() marks event 6 before it judges the options; with the numbers left at zero nothing
  // stands in the way.
  for (int k : c.offered) SetOption(6, k, {"Opcja"});
  CurrentEvent = 6;
  const Offered offered = Show();
  // Slots count from 1. The unoffered ones are checked too, so an option offered by mistake also
  // fails the test.
  for (int k = 1; k <= kOptions; ++k) {
    const bool expected = std::find(c.offered.begin(), c.offered.end(), k) != c.offered.end();
    EXPECT_EQ(offered[k], expected) << "option " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Options, ShowingAnEvent,
                         ::testing::Values(OfferedCase{"Options2_5And7", {2, 5, 7}},
                                           OfferedCase{"AllEight", {1, 2, 3, 4, 5, 6, 7, 8}},
                                           OfferedCase{"OnlyOption1", {1}}, OfferedCase{"OnlyOption8", {8}},
                                           OfferedCase{"None", {}}),
                         RowName());

struct LinesCase {
  const char* name;
  int lines;
  bool scrollBar;
  friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class AShownText : public ::testing::TestWithParam<LinesCase> {};

TEST_P(AShownText, GetsAScrollBarOnlyAboveEightLines) {
  EXPECT_EQ(NeedsScrollBar(GetParam().lines), GetParam().scrollBar);
}

// Eight lines and nine lines are the two sides of the limit.
INSTANTIATE_TEST_SUITE_P(Lines, AShownText,
                         ::testing::Values(LinesCase{"None", 0, false}, LinesCase{"One", 1, false},
                                           LinesCase{"Eight", 8, false}, LinesCase{"Nine", 9, true},
                                           LinesCase{"Forty", 40, true}),
                         RowName());

// Event 10000 is the last one stored, so this also covers the end of the table. Event 0 reads 1
// because StartPlay() in the fixture set it, not because of Show().
TEST_F(EngineTest, ShowingAnEventMarksOnlyThatEvent) {
  CurrentEvent = 10000;
  Show();
  EXPECT_EQ(Visited(10000), 1);
  EXPECT_EQ(Visited(9999), 0);
  EXPECT_EQ(Visited(1), 0);
  EXPECT_EQ(Visited(0), 1);
}

}  // namespace
}  // namespace talevorn::engine::testing
