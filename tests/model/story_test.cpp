/*
 * Exercises the story's global tables: finding the last event in use, clearing, stashing and
 * restoring, and the bounds of the accessors. The tables are shared by the whole process, so the
 * fixture clears the story before each of its tests, while the tests of untouched tables run in a
 * child process. Stashing copies the story to the backup tables and restoring copies it back; the
 * corner helpers write and check recognisable values around those calls.
 */
#include "model/story.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include "row_name.h"

namespace talevorn {
namespace {

using testing::RowName;

class StoryTest : public ::testing::Test {
 protected:
  // Clears only the story's texts and numbers; the backup tables, Visited and the story variables
  // keep what an earlier test left in them.
  void SetUp() override { ClearStory(); }
};

// The fill runs on a cleared story; an expected value of 0 means that no event is in use.
struct LastUsedCase {
  const char* name;
  std::function<void()> fill;
  std::int32_t expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const LastUsedCase& c, std::ostream* os) { *os << c.name; }

class LastUsedEventTest : public StoryTest, public ::testing::WithParamInterface<LastUsedCase> {};

TEST_P(LastUsedEventTest, FindsTheHighestEventInUse) {
  GetParam().fill();
  EXPECT_EQ(LastUsedEvent(), GetParam().expected);
}

// An event counts as used when a slot, 0 included, holds text or a number above zero. Negative
// numbers and zeros do not count.
INSTANTIATE_TEST_SUITE_P(
    Stories, LastUsedEventTest,
    ::testing::Values(
        LastUsedCase{"Empty", [] {}, 0},
        LastUsedCase{"TargetOfOption8OnTheLastEvent", [] { EventNumbers(10000, 8, TargetEvent) = 3; }, 10000},
        LastUsedCase{"NegativeNumberOnly", [] { EventNumbers(7, 1, FalseEvent) = -5; }, 0},
        LastUsedCase{"TextOnEvents3And40",
                     [] {
                       EventTexts(3, 0) = "a";
                       EventTexts(40, 0) = "b";
                     },
                     40},
        LastUsedCase{"CaptionOfOption8", [] { EventTexts(12, 8) = "x"; }, 12},
        LastUsedCase{"NumberInSlot0", [] { EventNumbers(21, 0, TrueEvent1) = 1; }, 21},
        LastUsedCase{"NegativeAboveText",
                     [] {
                       // Event 10 has text, event 50 only -1 and event 60 only 0, so the search
                       // must pass over 60 and 50 and answer 10.
                       EventTexts(10, 3) = "c";
                       EventNumbers(50, 2, TargetEvent) = -1;
                       EventNumbers(60, 2, TrueEvent2) = 0;
                     },
                     10},
        LastUsedCase{"FirstEventOnly", [] { EventNumbers(1, 1, TrueEvent1) = 1; }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes a value into every corner of the tables that the sweeps must reach.
void FillCorners(const std::string& tag, std::int32_t base) {
  // First, middle and last events with the first, second and last slots: a sweep that starts late
  // or stops early misses at least one of them.
  for (const std::int32_t e : {1, 2, 5000, 9999, 10000}) {
    for (const int s : {0, 1, 8}) {
      // The 40 extra letters push the text past the in-object buffer of common std::string
      // implementations, so the copies involve heap storage too.
      EventTexts(e, s) = tag + std::to_string(e) + "/" + std::to_string(s) + std::string(40, 'x');
      // Slots add at most 80 and fields at most 5, which stays below the 100 between events, so no
      // two cells share a number. With base 0, event 5000, slot 8, field 3 holds 500083.
      for (int k = 1; k <= kFields; ++k) EventNumbers(e, s, k) = base + e * 100 + s * 10 + k;
    }
  }
}

// Must get the same tag and base as the FillCorners call it checks, since it rebuilds the values
// with the same formulas.
void ExpectCorners(const std::string& tag, std::int32_t base) {
  for (const std::int32_t e : {1, 2, 5000, 9999, 10000}) {
    for (const int s : {0, 1, 8}) {
      EXPECT_EQ(EventTexts(e, s), tag + std::to_string(e) + "/" + std::to_string(s) + std::string(40, 'x'));
      for (int k = 1; k <= kFields; ++k) EXPECT_EQ(EventNumbers(e, s, k), base + e * 100 + s * 10 + k);
    }
  }
}

TEST_F(StoryTest, ClearEmptiesEveryEventAndSlotButNothingElse) {
  FillCorners("t", -7);
  // Stashed before the clear, so that the backup has contents that a clear reaching too far would
  // destroy.
  StashStory();
  CurrentEvent = 4;
  EventCount = 9;
  GameTitle = "Las";
  GameAuthor = "Jan";
  StateSavingFlag = kStateSavingOn;
  GameId = "las";
  Visited(0) = 1;
  Visited(10000) = 1;

  ClearStory();

  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int s = 0; s < kSlots; ++s) {
      // The fatal form stops at the first cell that is not empty, which keeps a broken clear from
      // logging a failure for cell after cell.
      ASSERT_TRUE(EventTexts(e, s).empty()) << e << "/" << s;
      for (int k = 1; k <= kFields; ++k) ASSERT_EQ(EventNumbers(e, s, k), 0) << e << "/" << s << "/" << k;
    }
  }
  // Clearing leaves the story variables and Visited alone, so a caller that wants them reset has
  // to do that itself.
  EXPECT_EQ(CurrentEvent, 4);
  EXPECT_EQ(EventCount, 9);
  EXPECT_EQ(GameTitle, "Las");
  EXPECT_EQ(GameAuthor, "Jan");
  EXPECT_EQ(StateSavingFlag, kStateSavingOn);
  EXPECT_EQ(GameId, "las");
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(Visited(10000), 1);
  EXPECT_EQ(BackupTexts(10000, 8), "t10000/8" + std::string(40, 'x'));
  // Base -7, event 1, slot 0, field 1: -7 + 100 + 0 + 1 = 94.
  EXPECT_EQ(BackupNumbers(1, 0, 1), -7 + 100 + 1);
}

TEST_F(StoryTest, StashClearChangeRestoreGivesBackTheStashedStory) {
  FillCorners("editor", 0);
  StashStory();
  ClearStory();
  // This base keeps the two stories' numbers apart: the editor's highest is 1000085 (event 10000,
  // slot 8, field 5) and the game's lowest is 1000101 (event 1, slot 0, field 1).
  FillCorners("game", 1000000);
  // Outside the corners and empty in the stashed story, so a restore that copied only the filled
  // cells would leave it behind.
  EventTexts(77, 4) = "only in the game";
  ExpectCorners("game", 1000000);

  RestoreStory();

  ExpectCorners("editor", 0);
  EXPECT_TRUE(EventTexts(77, 4).empty());
  EXPECT_EQ(LastUsedEvent(), 10000);
}

// Restoring copies the backup and does not move or swap it; with a swap, the second restore would
// bring back "changed".
TEST_F(StoryTest, RestoreLeavesTheBackupForAnotherRestore) {
  EventTexts(3, 0) = "kept";
  StashStory();
  EventTexts(3, 0) = "changed";
  RestoreStory();
  EventTexts(3, 0) = "changed again";
  RestoreStory();
  EXPECT_EQ(EventTexts(3, 0), "kept");
}

// Run in a freshly started process, where no table has been used yet.
TEST(StoryAtStart, EveryTextIsEmptyAndEveryNumberZero) {
  // The "threadsafe" style runs the test binary anew for the child, where a plain fork would
  // inherit tables that earlier tests had already used.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code: 0 when all the checks held, 1 otherwise. A throw
  // inside would fail the test too.
  EXPECT_EXIT(
      {
        bool empty = LastUsedEvent() == 0 && CurrentEvent == 0 && SavedEvent == 0 && EventCount == 0 &&
                     GameTitle.empty() && GameAuthor.empty() && StateSavingFlag.empty() && GameId.empty();
        ClearStory();
        StashStory();
        RestoreStory();
        for (const std::int32_t e : {1, 5000, 10000}) {
          for (int s = 0; s < kSlots; ++s) {
            // Once false, the flag stays false, so one wrong cell is enough to decide the exit
            // code.
            empty = empty && EventTexts(e, s).empty() && BackupTexts(e, s).empty() && ShiftedTexts(e, s).empty();
            for (int k = 1; k <= kFields; ++k) {
              empty = empty && EventNumbers(e, s, k) == 0 && BackupNumbers(e, s, k) == 0;
            }
          }
          empty = empty && Visited(e) == 0;
        }
        std::exit(empty && Visited(0) == 0 && LastUsedEvent() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Each run in a freshly started process: a table not used yet copies as an
// empty one over a table that holds a story.
TEST(StoryAtStart, StashingTablesNotUsedYetEmptiesTheBackup) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child writes only to the backup before stashing, so the story tables are still unused when
  // they are copied. The old backup must be overwritten with emptiness and not kept.
  EXPECT_EXIT(
      {
        BackupTexts(9, 2) = "old backup";
        BackupNumbers(9, 2, FalseEvent) = 12;
        StashStory();
        const bool empty = BackupTexts(9, 2).empty() && BackupNumbers(9, 2, FalseEvent) == 0 &&
                           EventTexts(9, 2).empty() && EventNumbers(9, 2, FalseEvent) == 0;
        std::exit(empty ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The mirror case: the story is filled and the backup is never touched, so restoring must wipe the
// story and leave no event in use.
TEST(StoryAtStart, RestoringBackupTablesNotUsedYetEmptiesTheStory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        EventTexts(10000, 8) = "a game";
        EventNumbers(10000, 8, TargetEvent) = 3;
        RestoreStory();
        const bool empty = EventTexts(10000, 8).empty() && EventNumbers(10000, 8, TargetEvent) == 0 &&
                           LastUsedEvent() == 0;
        std::exit(empty ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

struct OutsideCase {
  const char* name;
  std::function<void()> access;
  friend void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }
};

class AnAccessOutsideTheTables : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(AnAccessOutsideTheTables, Throws) { EXPECT_THROW(GetParam().access(), std::out_of_range); }

// Events run from 1 to 10000, slots from 0 to 8 and fields from 1 to 5, while Visited also accepts
// 0. For the lowest 32-bit event number, subtracting 1 before checking the range would overflow.
INSTANTIATE_TEST_SUITE_P(StoryBounds, AnAccessOutsideTheTables,
                         ::testing::Values(OutsideCase{"TextOfEvent0", [] { EventTexts(0, 0); }},
                                           OutsideCase{"TextOfEvent10001", [] { EventTexts(10001, 0); }},
                                           OutsideCase{"TextOfSlotMinus1", [] { EventTexts(1, -1); }},
                                           OutsideCase{"TextOfSlot9", [] { EventTexts(1, 9); }},
                                           OutsideCase{"TextOfTheLowestEvent", [] { EventTexts(-2147483647 - 1, 0); }},
                                           OutsideCase{"NumberOfEvent0", [] { EventNumbers(0, 1, 1); }},
                                           OutsideCase{"NumberOfEvent10001", [] { EventNumbers(10001, 1, 1); }},
                                           OutsideCase{"NumberOfSlot9", [] { EventNumbers(1, 9, 1); }},
                                           OutsideCase{"NumberOfSlotMinus1", [] { EventNumbers(1, -1, 1); }},
                                           OutsideCase{"NumberOfField0", [] { EventNumbers(1, 1, 0); }},
                                           OutsideCase{"NumberOfField6", [] { EventNumbers(1, 1, 6); }},
                                           OutsideCase{"BackupTextOfEvent10001", [] { BackupTexts(10001, 0); }},
                                           OutsideCase{"BackupNumberOfField6", [] { BackupNumbers(1, 1, 6); }},
                                           OutsideCase{"ShiftedTextOfEvent0", [] { ShiftedTexts(0, 0); }},
                                           OutsideCase{"VisitedMinus1", [] { Visited(-1); }},
                                           OutsideCase{"Visited10001", [] { Visited(10001); }}),
                         RowName());

// All writes come before the reads, so a write that landed in another tested cell would show. The
// same cell gets 5 in the story and 6 in the backup, which proves the tables separate.
TEST(StoryBounds, TheEdgesOfTheTablesAreReachable) {
  EventTexts(10000, 8) = "edge";
  EventNumbers(10000, 8, 5) = 5;
  EventNumbers(1, 0, 1) = 1;
  BackupTexts(1, 0) = "b";
  BackupNumbers(10000, 8, 5) = 6;
  ShiftedTexts(10000, 0) = "s";
  Visited(0) = 1;
  Visited(10000) = 2;
  EXPECT_EQ(EventTexts(10000, 8), "edge");
  EXPECT_EQ(EventNumbers(10000, 8, 5), 5);
  EXPECT_EQ(EventNumbers(1, 0, 1), 1);
  EXPECT_EQ(BackupTexts(1, 0), "b");
  EXPECT_EQ(BackupNumbers(10000, 8, 5), 6);
  EXPECT_EQ(ShiftedTexts(10000, 0), "s");
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(Visited(10000), 2);
}

}  // namespace
}  // namespace talevorn
