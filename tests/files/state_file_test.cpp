/*
 * Writes small state files, reads them back, and compares both the bytes and the global story
 * values (GameId, EventCount, CurrentEvent, Visited) with what is expected. A file holds the
 * game's id, the current event, then one flag line for each event from 1 to EventCount, with CRLF
 * line ends. A read ends as Accepted, as Refused or with a FileError, and the last two must leave
 * the position alone. To show that, the tests overwrite the position with marked values just
 * before the read.
 */
#include "files/state_file.h"

#include <gtest/gtest.h>

#include <string>

#include "bytes.h"
#include "files/file_error.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::RowName;
using testing::ScratchFolder;
using testing::WriteBytes;

class StateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    GameId = "Las";
    EventCount = 3;
    CurrentEvent = 2;
    // Slot 0 is no event of the game. It is set so that a writer starting there would give the
    // flags 1, 1, 1 instead of the expected 1, 1, 0 of events 1 to 3.
    Visited(0) = 1;
    Visited(1) = 1;
    Visited(2) = 1;
  }

  // Sets a recognisable position, to see whether a read changed it.
  static void MarkPosition() {
    CurrentEvent = 3;
    // The marks are 41 to 45, so a stored 0 or 1 shows, as does a flag merely cleared.
    for (std::int32_t e = 1; e <= 5; ++e) Visited(e) = static_cast<std::uint8_t>(40 + e);
  }
  static void ExpectMarkedPosition() {
    EXPECT_EQ(CurrentEvent, 3);
    for (std::int32_t e = 1; e <= 5; ++e) EXPECT_EQ(Visited(e), 40 + e) << e;
  }

  // Must stay declared before path, whose initialiser uses it.
  ScratchFolder folder;
  const std::string path = folder / "Las.sav";
};

TEST_F(StateFileTest, ThreeEventsGiveFiveLines) {
  WriteStateFile(path);
  EXPECT_EQ(ReadBytes(path), "Las\r\n2\r\n1\r\n1\r\n0\r\n");
}

TEST_F(StateFileTest, NoEventsGiveTwoLines) {
  // Visited(1) and Visited(2) are still 1 here, so the missing flag lines follow from EventCount
  // alone.
  EventCount = 0;
  WriteStateFile(path);
  EXPECT_EQ(ReadBytes(path), "Las\r\n2\r\n");
}

TEST_F(StateFileTest, SavedPositionLoadsBackExactly) {
  EventCount = 300;
  CurrentEvent = 250;
  for (std::int32_t e = 1; e <= 300; ++e) Visited(e) = e % 3 == 0 ? 1 : 0;
  WriteStateFile(path);
  const auto saved = ReadBytes(path);
  // Without the marks, a read that did nothing would pass. Now event 3 has to go from 43 back to
  // 1, and event 4 from 44 back to 0.
  MarkPosition();
  EXPECT_EQ(ReadStateFile(path), StateFileResult::Accepted);
  EXPECT_EQ(CurrentEvent, 250);
  for (std::int32_t e = 1; e <= 300; ++e) ASSERT_EQ(Visited(e), e % 3 == 0 ? 1 : 0) << e;
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(ReadBytes(path), saved);
}

struct RefusedFile {
  const char* name;
  const char* bytes;
  // GoogleTest finds this by argument-dependent lookup and names the row in a failure instead of
  // dumping the struct.
  friend void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }
};

class ARefusedState : public StateFileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(ARefusedState, ChangesNothing) {
  WriteBytes(path, GetParam().bytes);
  MarkPosition();
  EXPECT_EQ(ReadStateFile(path), StateFileResult::Refused);
  ExpectMarkedPosition();
}

// Another game's file is refused unread: its next line is no number.
INSTANTIATE_TEST_SUITE_P(AnotherGame, ARefusedState,
                         ::testing::Values(RefusedFile{"LowerCase", "las\r\nnot a number\r\n"},
                                           RefusedFile{"TrailingBlank", "Las \r\nnot a number\r\n"},
                                           RefusedFile{"LeadingBlank", " Las\r\nnot a number\r\n"},
                                           RefusedFile{"Empty", "\r\nnot a number\r\n"},
                                           RefusedFile{"TrailingTab", "Las\t\r\nnot a number\r\n"}),
                         RowName());
// Numbers just outside 1 to 10000 are refused, and so is a file that ends after its id. None of
// these throws.
INSTANTIATE_TEST_SUITE_P(EventOutsideTheTables, ARefusedState,
                         ::testing::Values(RefusedFile{"NoEvent", "Las\r\n"},
                                           RefusedFile{"Event0", "Las\r\n0\r\n1\r\n"},
                                           RefusedFile{"Event10001", "Las\r\n10001\r\n1\r\n"},
                                           RefusedFile{"NegativeEvent", "Las\r\n-5\r\n1\r\n"}),
                         RowName());

TEST_F(StateFileTest, TheLastEventOfTheTablesIsTaken) {
  // The bound is the size of the tables, not the game's EventCount, which is 3 here. The absent
  // flag lines do not stop the file from being accepted.
  WriteBytes(path, "Las\r\n10000\r\n");
  EXPECT_EQ(ReadStateFile(path), StateFileResult::Accepted);
  EXPECT_EQ(CurrentEvent, 10000);
}

struct FlagsCase {
  const char* name;
  std::int32_t eventCount;
  const char* bytes;
  // The expected Visited(1) to Visited(5) after the read, so flags[0] belongs to event 1.
  std::uint8_t flags[5];
  friend void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }
};

class AStatesFlags : public StateFileTest, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(AStatesFlags, AreReadOnlyForTheGamesEvents) {
  const FlagsCase& c = GetParam();
  WriteBytes(path, c.bytes);
  MarkPosition();
  EventCount = c.eventCount;
  // Slots 0 and 6 lie on either side of the five checked flags and catch a write outside them.
  Visited(0) = 1;
  Visited(6) = 7;
  EXPECT_EQ(ReadStateFile(path), StateFileResult::Accepted);
  EXPECT_EQ(CurrentEvent, 1);
  for (std::int32_t e = 1; e <= 5; ++e) EXPECT_EQ(Visited(e), c.flags[e - 1]) << e;
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(Visited(6), 7);
}

// Events with no line in the file become 0, while slots beyond EventCount keep their marks, such
// as 43. A flag is cut to eight bits: 257 is 256 + 1 and gives 1, and -1 gives 255.
INSTANTIATE_TEST_SUITE_P(
    Files, AStatesFlags,
    ::testing::Values(FlagsCase{"FewerFlagsThanEvents", 5, "Las\r\n1\r\n1\r\n1\r\n", {1, 1, 0, 0, 0}},
                      FlagsCase{"MoreFlagsThanEvents", 2, "Las\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", {1, 1, 43, 44, 45}},
                      FlagsCase{
                          "FlagsKeepTheirLowestEightBits", 3, "Las\r\n1\r\n257\r\n-1\r\n2\r\n", {1, 255, 2, 44, 45}},
                      FlagsCase{"NoEvents", 0, "Las\r\n1\r\n1\r\n1\r\n", {41, 42, 43, 44, 45}}),
    RowName());

struct FailedFile {
  const char* name;
  const char* bytes;
  int code;
  friend void PrintTo(const FailedFile& c, std::ostream* os) { *os << c.name; }
};

class AFailedState : public StateFileTest, public ::testing::WithParamInterface<FailedFile> {};

// A load that fails at any line takes nothing of what it read before: the
// position stays the one the screen shows, CurrentEvent and every flag.
TEST_P(AFailedState, ChangesNothing) {
  // Four events make the fourth flag line part of the game, so the bad "7x" there has to be
  // noticed after three good flags.
  EventCount = 4;
  WriteBytes(path, GetParam().bytes);
  MarkPosition();
  Visited(0) = 1;
  try {
    ReadStateFile(path);
    // Records the failure without leaving the test, so the position is still checked below.
    ADD_FAILURE() << "the read did not fail";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), GetParam().code);
  }
  ExpectMarkedPosition();
  EXPECT_EQ(Visited(0), 1);
}

// 2147483648 is one more than a signed 32-bit number holds, so it fails instead of being cut to
// eight bits as 257 is.
INSTANTIATE_TEST_SUITE_P(
    Files, AFailedState,
    ::testing::Values(FailedFile{"AWordInTheEventLine", "Las\r\nword\r\n1\r\n1\r\n1\r\n1\r\n", kInvalidNumericInput},
                      FailedFile{"AWordInTheFirstFlag", "Las\r\n2\r\nword\r\n1\r\n1\r\n1\r\n", kInvalidNumericInput},
                      FailedFile{"AWordInAMiddleFlag", "Las\r\n2\r\n1\r\n0\r\nword\r\n1\r\n", kInvalidNumericInput},
                      FailedFile{"AWordInTheLastFlag", "Las\r\n2\r\n1\r\n0\r\n1\r\n7x\r\n", kInvalidNumericInput},
                      FailedFile{"AFlagOutOfRange", "Las\r\n2\r\n1\r\n2147483648\r\n", kInvalidNumericInput}),
    RowName());

}  // namespace
}  // namespace talevorn
