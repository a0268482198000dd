#include <algorithm>
#include <vector>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

struct OfferedCase {
  const char* name;
  std::vector<int> offered;  // option slots with a caption and holding conditions
};

const OfferedCase kOfferedCases[] = {
    {"options 2, 5 and 7", {2, 5, 7}},
    {"all eight", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"only option 1", {1}},
    {"only option 8", {8}},
    {"none", {}},
};

TEST_F(EngineTest, ShowingAnEventOffersTheOptionsWhoseConditionsHold) {
  for (const OfferedCase& c : kOfferedCases) {
    SCOPED_TRACE(c.name);
    ClearStory();
    // Every slot has a caption; the ones not offered fail a condition instead.
    for (int k = 1; k <= kOptions; ++k) SetOption(6, k, {"Opcja", 0, 0, 0, 6});
    for (int k : c.offered) SetOption(6, k, {"Opcja"});
    CurrentEvent = 6;
    const Offered offered = Show();
    for (int k = 1; k <= kOptions; ++k) {
      SCOPED_TRACE(k);
      const bool expected = std::find(c.offered.begin(), c.offered.end(), k) != c.offered.end();
      EXPECT_EQ(offered[k], expected);
    }
  }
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
  CurrentEvent = 10000;
  Show();
  EXPECT_EQ(Visited(10000), 1);
  EXPECT_EQ(Visited(9999), 0);
  EXPECT_EQ(Visited(1), 0);
  EXPECT_EQ(Visited(0), 1);
}

}  // namespace
}  // namespace talevorn::engine::testing
