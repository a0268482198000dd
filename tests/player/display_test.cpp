/*
 * Checks what showing an event yields before any window draws it: which options are offered, where
 * they stack, when the text needs a scroll bar and which events count as visited. The stacking
 * tests write options into the story tables with SetOption and read the result from the
 * EventDisplay that ShowEvent returns. The tables are shared, so each stacking row clears them
 * before it fills its own event.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "engine_fixture.h"

namespace talevorn::player::testing {
namespace {

struct StackingCase {
  const char* name;
  std::vector<int> offered;   // option slots with a caption and holding conditions
  std::array<int, 9> top;     // index 1..8
};

// Places start at 168 and go down by 40 for each offered option. A slot not offered holds the
// place the next offered one would take: with 2, 5 and 7 offered, slots 1 and 2 have 168, slots 3
// to 5 have 208, 6 and 7 have 248, and 8 has 288.
const StackingCase kStackingCases[] = {
    {"options 2, 5 and 7", {2, 5, 7}, {0, 168, 168, 208, 208, 208, 248, 248, 288}},
    {"all eight", {1, 2, 3, 4, 5, 6, 7, 8}, {0, 168, 208, 248, 288, 328, 368, 408, 448}},
    {"only option 1", {1}, {0, 168, 208, 208, 208, 208, 208, 208, 208}},
    {"only option 8", {8}, {0, 168, 168, 168, 168, 168, 168, 168, 168}},
    {"none", {}, {0, 168, 168, 168, 168, 168, 168, 168, 168}},
};

TEST_F(EngineTest, OfferedOptionsStackWithoutGapsInSlotOrder) {
  for (const StackingCase& c : kStackingCases) {
    SCOPED_TRACE(c.name);
    ClearStory();
    // Every slot has a caption; the ones not offered fail a condition instead.
    for (int k = 1; k <= kOptions; ++k) SetOption(6, k, "Opcja", 0, 0, 0, 6);
    // Writing the slot again without numbers removes the condition that names event 6, the event
    // on screen, so just the listed slots are offered.
    for (int k : c.offered) SetOption(6, k, "Opcja");
    const EventDisplay display = ShowEvent(6);
    for (int k = 1; k <= kOptions; ++k) {
      SCOPED_TRACE(k);
      const bool expected = std::find(c.offered.begin(), c.offered.end(), k) != c.offered.end();
      EXPECT_EQ(display.offered[k], expected);
      EXPECT_EQ(display.top[k], c.top[k]);
    }
  }
}

TEST_F(EngineTest, AllEightOfferedEndAboveTheCommandRow) {
  for (int k = 1; k <= kOptions; ++k) SetOption(1, k, "Opcja");
  const EventDisplay display = ShowEvent(1);
  // An option button is 25 high, so the last one ends at 448 + 25 = 473, 23 above the command row
  // at 496.
  EXPECT_EQ(display.top[8] + 25, 473);
  EXPECT_LT(display.top[8] + 25, 496);
}

TEST_F(EngineTest, ScrollBarOnlyAboveEightShownLines) {
  const struct {
    int lines;
    bool scrollBar;
  } cases[] = {{0, false}, {1, false}, {8, false}, {9, true}, {40, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(NeedsScrollBar(c.lines), c.scrollBar);
  }
}

TEST_F(EngineTest, ShowingAnEventMarksOnlyThatEvent) {
  ShowEvent(10000);
  EXPECT_EQ(Visited(10000), 1);
  EXPECT_EQ(Visited(9999), 0);
  EXPECT_EQ(Visited(1), 0);
  // Event 0 reads as visited although it was not the one shown.
  EXPECT_EQ(Visited(0), 1);
}

}  // namespace
}  // namespace talevorn::player::testing
