/*
 * Checks the project format in both directions: the story tables are written and compared with
 * exact bytes, or read back from a file and compared with what was stored. The story lives in
 * global tables and variables, which the fixture resets before each test. The writer takes title,
 * author and the state saving choice as arguments, but the reader puts them into globals. A file
 * holds the event count, 49 lines for each event, then title, author and a flag line.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include <string>

#include "bytes.h"
#include "file_checks.h"
#include "files/file_error.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::CrLfLines;
using testing::ReadBytes;
using testing::RowName;
using testing::ScratchFolder;
using testing::WriteBytes;

class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetStory(); }
  ScratchFolder folder;
  const std::string path = folder / "las.prj";
};

// 49 lines of an event with no text and no numbers.
std::string EmptyBlock() {
  // One line for the event's own text, then a text and five numbers for each of 8 options: 1 + 8 *
  // 6 = 49.
  std::string block = "\r\n";
  for (int o = 1; o <= kOptions; ++o) block += "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  return block;
}

TEST_F(ProjectFileTest, EmptyStoryIsFourLines) {
  // Even with nothing in it, a project has its count, title, author and flag lines. The flag is
  // one blank when state saving is off and two when it is on.
  WriteProjectFile(path, "", "", false);
  EXPECT_EQ(ReadBytes(path), "0\r\n\r\n\r\n \r\n");
}

TEST_F(ProjectFileTest, EventsBeforeTheLastUsedOneAreWrittenEmpty) {
  EventTexts(3, 0) = "Las";
  EventTexts(3, 1) = "Id\xbc dalej";
  EventNumbers(3, 1, TrueEvent1) = 1;
  EventNumbers(3, 1, TrueEvent2) = 2;
  EventNumbers(3, 1, TrueEvent3) = 10001;
  EventNumbers(3, 1, FalseEvent) = -3;
  EventNumbers(3, 1, TargetEvent) = 4;
  EventTexts(3, 8) = "Wr\xf3\xe6";
  EventNumbers(3, 8, TargetEvent) = 1;
  // The writer goes by EventCount, so it must be set after the tables are filled. Here it becomes
  // 3, and events 1 and 2 go out as empty blocks.
  EventCount = LastUsedEvent();
  WriteProjectFile(path, "Tytu\xb3", "Autor", true);

  std::string event3 = "Las\r\nId\xbc dalej\r\n1\r\n2\r\n10001\r\n-3\r\n4\r\n";
  for (int o = 2; o <= 7; ++o) event3 += "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  event3 += "Wr\xf3\xe6\r\n0\r\n0\r\n0\r\n0\r\n1\r\n";
  const std::string expected = "3\r\n" + EmptyBlock() + EmptyBlock() + event3 + "Tytu\xb3\r\nAutor\r\n  \r\n";
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_EQ(CrLfLines(ReadBytes(path)).size(), 49u * 3 + 4);
}

class AWrittenProject : public ProjectFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AWrittenProject, ReadsBackTheSame) {
  const bool stateSaving = GetParam();
  for (std::int32_t e = 1; e <= 40; ++e) {
    for (int s = 0; s < kSlots; ++s) {
      // Leaves one slot in three without text, so that empty lines are tested among full ones.
      if ((e + s) % 3 != 0) EventTexts(e, s) = "tekst " + std::to_string(e) + " \xb9\xea\xbf " + std::to_string(s);
    }
    for (int o = 1; o <= kOptions; ++o) {
      // Gives neighbouring fields different values, so that a swapped field shows: event 1, option
      // 1, field 1 holds 155 - 9000 = -8845.
      for (int k = 1; k <= kFields; ++k) EventNumbers(e, o, k) = (e * 131 + o * 17 + k * 7) % 23000 - 9000;
    }
  }
  // Blanks, a tab and control bytes at the edges must come back untrimmed.
  EventTexts(40, 0) = std::string("  \t leading and trailing \x01\xff  ");
  EventCount = 40;
  WriteProjectFile(path, "Zamek", "  Jan  ", stateSaving);
  // The stash has to be taken before the tables are cleared. Clearing them and setting the count
  // to -1 means that only the reader can supply the values checked below.
  StashStory();
  ClearStory();
  EventCount = -1;
  ReadProjectFile(path);
  EXPECT_EQ(EventCount, 40);
  EXPECT_EQ(GameTitle, "Zamek");
  EXPECT_EQ(GameAuthor, "  Jan  ");
  EXPECT_EQ(StateSavingFlag, stateSaving ? kStateSavingOn : kStateSavingOff);
  ASSERT_NO_FATAL_FAILURE(testing::ExpectTablesEqualStash(41));
}

INSTANTIATE_TEST_SUITE_P(StateSaving, AWrittenProject, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(ProjectFileTest, Slot0NumbersAreNeitherWrittenNorRead) {
  EventNumbers(1, 0, TargetEvent) = 7;
  // A number in slot 0 is enough to make event 1 count as used, though the file shows nothing of
  // it.
  EventCount = LastUsedEvent();
  WriteProjectFile(path, "", "", false);
  EXPECT_EQ(ReadBytes(path), "1\r\n" + EmptyBlock() + "\r\n\r\n \r\n");
  // A value other than the 7 present at the time of writing shows whether the reader restored or
  // zeroed the slot.
  EventNumbers(1, 0, TargetEvent) = 9;
  ReadProjectFile(path);
  EXPECT_EQ(EventNumbers(1, 0, TargetEvent), 9) << "the reader touched slot 0";
}

struct ShortFile {
  const char* name;
  const char* bytes;
  std::int32_t count;
  const char* title;
  const char* flag;
  friend void PrintTo(const ShortFile& c, std::ostream* os) { *os << c.name; }
};

class AShortProject : public ProjectFileTest, public ::testing::WithParamInterface<ShortFile> {};

// The old values prove that missing text lines are stored as empty strings and not skipped.
TEST_P(AShortProject, ReadsWithoutFailing) {
  const ShortFile& c = GetParam();
  GameTitle = "old";
  GameAuthor = "old";
  StateSavingFlag = "old";
  WriteBytes(path, c.bytes);
  ReadProjectFile(path);
  EXPECT_EQ(EventCount, c.count);
  EXPECT_EQ(GameTitle, c.title);
  EXPECT_EQ(StateSavingFlag, c.flag);
  EXPECT_EQ(LastUsedEvent(), 0);
}

// The count is kept as read even when its events are missing: "2" alone gives 2 with empty tables.
// A count of -3 reads no events, so the very next line is the title.
INSTANTIATE_TEST_SUITE_P(Files, AShortProject,
                         ::testing::Values(ShortFile{"Empty", "", 0, "", ""},
                                           ShortFile{"CountOnly", "2\r\n", 2, "", ""},
                                           ShortFile{"NoAuthor", "0\r\nTytu\xb3\r\n", 0, "Tytu\xb3", ""},
                                           ShortFile{"NegativeCount", "-3\r\nT\r\nA\r\n  \r\n", -3, "T", "  "}),
                         RowName());

TEST_F(ProjectFileTest, AWordInANumberLineStopsTheReadWithWhatCameBefore) {
  WriteBytes(path, "1\r\nLas\r\nIdz\r\nslowo\r\n5\r\n");
  GameTitle = "old";
  // Set to 9 so that the 0 expected below can only come from the failed read.
  EventNumbers(1, 1, TrueEvent1) = 9;
  try {
    ReadProjectFile(path);
    FAIL() << "the read did not fail";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), kInvalidNumericInput);
    EXPECT_STREQ(e.what(), "Invalid numeric input");
  }
  EXPECT_EQ(EventCount, 1);
  EXPECT_EQ(EventTexts(1, 0), "Las");
  EXPECT_EQ(EventTexts(1, 1), "Idz");
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent1), 0) << "a failed read leaves 0";
  // The "5" on the following line was not reached.
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent2), 0);
  EXPECT_EQ(GameTitle, "old");
}

TEST_F(ProjectFileTest, AFailedCountLeavesNoEvents) {
  WriteBytes(path, "Las\r\n");
  // A stale count of 5 must not survive when the count line itself cannot be read as a number.
  EventCount = 5;
  EXPECT_THROW(ReadProjectFile(path), FileError);
  EXPECT_EQ(EventCount, 0);
}

TEST_F(ProjectFileTest, ACountAboveTheTablesIsRefusedBeforeAnyEvent) {
  WriteBytes(path, "10001\r\nLas\r\n");
  EventCount = 5;
  try {
    ReadProjectFile(path);
    FAIL() << "the read did not fail";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), 0);
    // The literal is split because "e" is a hex digit and would otherwise be taken into the \xbf
    // escape.
    EXPECT_STREQ(e.what(), "Za du\xbfo zdarze\xf1 w pliku: 10001 (najwy\xbf" "ej 10000)");
  }
  EXPECT_EQ(EventCount, 0);
  EXPECT_TRUE(EventTexts(1, 0).empty());

  // The highest count allowed is accepted, and the missing event lines do not make the read fail.
  WriteBytes(path, "10000\r\n");
  ReadProjectFile(path);
  EXPECT_EQ(EventCount, 10000);
}

}  // namespace
}  // namespace talevorn
