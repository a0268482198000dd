// Which events the story's lists and the checker count as used: those that
// "Zapisz" keeps.

#include "model/used_events.h"

#include <gtest/gtest.h>

#include "model/story.h"

namespace talevorn {
namespace {

class UsedEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStory(); }
};

TEST_F(UsedEventsTest, ANegativeNumberAboveTheLastUsedEventIsDroppedByTheSave) {
  EventTexts(3, 0) = "Sala";
  // A negative number alone does not make event 7 used, and with event 3 the last used one it lies
  // beyond what is saved.
  EventNumbers(7, 1, FalseEvent) = -5;
  const UsedEvents used;
  EXPECT_EQ(used.Last(), 3);
  EXPECT_TRUE(used.Used(3));
  EXPECT_FALSE(used.Dropped(3));
  EXPECT_FALSE(used.Used(7));
  EXPECT_TRUE(used.Dropped(7));
  EXPECT_FALSE(used.Used(5) || used.Dropped(5)) << "an empty event is neither";
}

TEST_F(UsedEventsTest, ANegativeNumberBelowTheLastUsedEventIsKept) {
  // The same kind of lone negative number as above, but event 9 is used through its positive 4, so
  // event 2 lies within the saved range and counts as used.
  EventNumbers(2, 4, TrueEvent1) = -1;
  EventNumbers(9, 8, TargetEvent) = 4;
  const UsedEvents used;
  EXPECT_TRUE(used.Used(2));
  EXPECT_FALSE(used.Dropped(2));
  EXPECT_TRUE(used.Used(9));
  EXPECT_FALSE(used.Used(1)) << "empty below the last used event: saved empty, not used";
}

TEST_F(UsedEventsTest, ACaptionAloneIsUse) {
  // The last caption of the last event, with no event text, tries the far end of both ranges.
  EventTexts(10000, 8) = "Dalej";
  EXPECT_TRUE(UsedEvents().Used(10000));
  EXPECT_TRUE(HoldsContent(10000));
  EXPECT_FALSE(HoldsContent(9999));
}

}  // namespace
}  // namespace talevorn
