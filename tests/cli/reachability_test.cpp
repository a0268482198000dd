#include "check/reachability.h"

#include <gtest/gtest.h>

#include "cli_run.h"
#include "model/story.h"

namespace talevorn::cli_test {
namespace {

// The question is asked of the story alone: a game being played keeps its
// event and the events it has seen.
TEST(Reachability, ExploringAStoryLeavesThePlayersStateAlone) {
  LoadStory({.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}, {"Sekret", 3, 0, 0, 2, 3}}},
                        {2, "Sala", {{"Wróć", 0, 0, 0, 0, 1}}},
                        {3, "Skarb", {}}}});
  CurrentEvent = 2;
  for (std::int32_t e = 0; e <= kEventsStored; ++e) Visited(e) = 0;
  Visited(2) = 1;
  Visited(7) = 2;
  const VisitedFlags before = VisitedTable();

  const check::Reachability reach = check::ExploreStory();

  EXPECT_TRUE(reach.reached[1] && reach.reached[2]);
  EXPECT_FALSE(reach.reached[3]) << "the secret needs event 3 itself";
  EXPECT_TRUE(reach.possible[1][1]);
  EXPECT_FALSE(reach.possible[1][2]);
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_TRUE(VisitedTable() == before) << "exploring wrote the player's Visited";
}

}  // namespace
}  // namespace talevorn::cli_test
