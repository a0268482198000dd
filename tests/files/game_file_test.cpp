/*
 * Tests the game file format against the global story tables: a first line, the event count, the
 * nine texts of each event in one run, the forty numbers of each event in another, then title,
 * author and a line of blanks for state saving. A round trip fills the tables, writes them, puts a
 * copy aside, clears them and reads the file back; without the clearing, a read that stored
 * nothing would still compare equal. Other tests pin exact bytes, compare with a project file of
 * the same story, check what a failing read leaves in GameId and EventCount, and hold the
 * in-memory writer to the file's bytes.
 */
#include "files/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bytes.h"
#include "file_checks.h"
#include "files/file_error.h"
#include "files/project_file.h"
#include "files/size_limit.h"
#include "files/story_file.h"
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

class GameFileTest : public ::testing::Test {
 protected:
  // The tables are global, so without the reset a test would start from the events of the one
  // before it.
  void SetUp() override { testing::ResetStory(); }

  // A story of 12 events with texts, gaps and numbers of every sign.
  static void FillStory() {
    for (std::int32_t e = 1; e <= 12; ++e) {
      for (int s = 0; s < kSlots; ++s) {
        // Leaves every fourth slot empty, at a place that moves with the event: for event 1 slots
        // 1 and 5, since 3 + 1 and 3 + 5 divide by 4. Empty lines thus stand among full ones, and
        // a reader that skipped one would shift the rest.
        if ((e * 3 + s) % 4 != 0) {
          EventTexts(e, s) = "Zdarzenie " + std::to_string(e) + " \xa3\xf3\x64\xbc " + std::to_string(s);
        }
      }
      for (int o = 1; o <= kOptions; ++o) {
        // The remainder is 0 to 69, so the numbers run from -20 to 49. Event 1, option 1, field 1
        // gives 49 - 20 = 29; option 3 gives 71 % 70 - 20 = -19.
        for (int k = 1; k <= kFields; ++k) EventNumbers(e, o, k) = (e * 37 + o * 11 + k) % 70 - 20;
      }
    }
    EventCount = 12;
  }

  ScratchFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  const std::string path = folder / "Las.gra";
};

TEST_F(GameFileTest, EmptyStoryIsFiveLines) {
  // State saving on is written as two blanks in the last line, off as one; the count 0 is followed
  // directly by title and author.
  WriteGameFile(path, "", "", true);
  EXPECT_EQ(ReadBytes(path), ".\r\n0\r\n\r\n\r\n  \r\n");
}

// Pins the shift, so that game files written earlier stay playable.
TEST_F(GameFileTest, OneEventByteForByte) {
  EventTexts(1, 0) = "Las";
  EventTexts(1, 1) = "Idz";
  EventNumbers(1, 1, TargetEvent) = 2;
  EventNumbers(1, 8, FalseEvent) = -1;
  EventCount = 1;
  // The last two bytes of the title show that the shift of 13 wraps at 256: 0xff becomes 0x0c and
  // 0xf5 becomes 0x02.
  WriteGameFile(path, "T\xff\xf5", "A", false);

  // Each text byte goes up by 13: L (0x4c) becomes Y (0x59), and s (0x73) becomes 0x80.
  std::string expected = ".\r\n1\r\nYn\x80\r\nVq\x87\r\n";
  for (int s = 2; s < kSlots; ++s) expected += "\r\n";
  // The number set is TargetEvent, the last of the option's five fields; the -1 of option 8 is in
  // FalseEvent, the fourth.
  expected += "0\r\n0\r\n0\r\n0\r\n2\r\n";
  for (int o = 2; o <= 7; ++o) expected += "0\r\n0\r\n0\r\n0\r\n0\r\n";
  expected += "0\r\n0\r\n0\r\n-1\r\n0\r\n";
  expected += "a\x0c\x02\r\nN\r\n \r\n";
  EXPECT_EQ(ReadBytes(path), expected);
}

class AWrittenGame : public GameFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AWrittenGame, ReadsBackTheSame) {
  const bool stateSaving = GetParam();
  FillStory();
  WriteGameFile(path, "Zamek \xff", " Jan ", stateSaving);
  StashStory();
  ClearStory();
  ReadGameFile(path);
  EXPECT_EQ(EventCount, 12);
  EXPECT_EQ(GameTitle, "Zamek \xff");
  EXPECT_EQ(GameAuthor, " Jan ");
  EXPECT_EQ(StateSavingFlag, stateSaving ? kStateSavingOn : kStateSavingOff);
  // Goes one event past the twelve written, so that a read that spilled into event 13 is noticed
  // too.
  ASSERT_NO_FATAL_FAILURE(testing::ExpectTablesEqualStash(13));
}

INSTANTIATE_TEST_SUITE_P(StateSaving, AWrittenGame, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(GameFileTest, EveryByteValueSurvivesButThoseThatWouldEndALine) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  std::string expected = everyByte;
  // These three come back as blanks. The text holds each byte at the index of its own value, so
  // the value serves as the index.
  for (const int b : {0x00, 0x0d, 0x1a}) expected[b] = ' ';
  EventTexts(1, 0) = everyByte;
  // CR LF together become one blank and a lone CR becomes one too, while a lone LF stays, as lines
  // end only at CR LF.
  EventTexts(1, 8) = "a\r\nb\rc\nd";
  EventTexts(2, 3) = "after";
  EventCount = 2;
  WriteGameFile(path, everyByte, "\r\n", false);
  ClearStory();
  ReadGameFile(path);
  EXPECT_EQ(EventTexts(1, 0), expected);
  EXPECT_EQ(EventTexts(1, 8), "a b c\nd");
  EXPECT_EQ(EventTexts(2, 3), "after") << "a text moved the lines after it";
  EXPECT_EQ(GameTitle, expected);
  EXPECT_EQ(GameAuthor, " ");
  // Had a text broken its line, the count would be higher than 49 lines for each event and 5
  // around them.
  EXPECT_EQ(CrLfLines(ReadBytes(path)).size(), 49u * 2 + 5);
}

// Texts that fill the write buffer several times over and run across many
// pieces of the read, each shifted on its own way out and back.
TEST_F(GameFileTest, TextsLongerThanTheBuffersGoOutShiftedAndComeBackWhole) {
  std::string longText;
  // Stops at 2.5 MiB. As 7 and 256 share no factor, i * 7 % 256 passes through all byte values
  // before it repeats; those the writer would turn into blanks are left out, so the text must come
  // back unchanged.
  for (std::size_t i = 0; longText.size() < (std::size_t{5} << 19); ++i) {
    const char c = static_cast<char>(i * 7 % 256);
    if (c != '\0' && c != '\r' && c != '\x1a') longText += c;
  }
  EventTexts(1, 0) = longText;
  EventTexts(1, 1) = "after";
  // Starts at another place in the pattern, so that the two long texts cannot be mistaken for each
  // other.
  EventTexts(2, 0) = longText.substr(1000) + '\0';
  EventCount = 2;
  WriteGameFile(path, "T", "A", false);

  const std::vector<std::string> lines = CrLfLines(ReadBytes(path));
  ASSERT_EQ(lines.size(), 49u * 2 + 5);
  EXPECT_EQ(lines[2], ShiftText(longText));
  EXPECT_EQ(lines[3], ShiftText("after"));
  EXPECT_EQ(lines[11], ShiftText(longText.substr(1000) + ' ')) << "NUL goes as a blank";
  ClearStory();
  ReadGameFile(path);
  EXPECT_EQ(EventTexts(1, 0), longText);
  EXPECT_EQ(EventTexts(1, 1), "after");
  EXPECT_EQ(EventTexts(2, 0), longText.substr(1000) + ' ');
  EXPECT_EQ(GameTitle, "T");
  EXPECT_EQ(GameAuthor, "A");
}

TEST_F(GameFileTest, OnlyTextsAreShiftedAndEachOfTheirBytesChanges) {
  FillStory();
  WriteGameFile(path, "Tytul", "Autor", true);
  WriteProjectFile(folder / "Las.prj", "Tytul", "Autor", true);
  const auto game = CrLfLines(ReadBytes(path));
  const auto project = CrLfLines(ReadBytes(folder / "Las.prj"));
  ASSERT_EQ(game.size(), 49u * 12 + 5);
  // The game file has one line more than the project file, its first.
  EXPECT_EQ(game.size(), project.size() + 1);
  EXPECT_EQ(game[0], ".");
  EXPECT_EQ(game[1], "12");
  EXPECT_EQ(game.back(), "  ");

  auto expectShifted = [](const std::string& line, const std::string& text) {
    // A failed ASSERT leaves only this lambda, so the loop below never indexes past a shorter line
    // and the other texts are still checked.
    ASSERT_EQ(line.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_NE(line[i], text[i]) << "byte " << i << " of " << text;
  };
  for (std::int32_t e = 1; e <= 12; ++e) {
    for (int s = 0; s < kSlots; ++s) expectShifted(game[2 + 9 * (e - 1) + s], EventTexts(e, s));
  }
  expectShifted(game[2 + 49 * 12], "Tytul");
  expectShifted(game[3 + 49 * 12], "Autor");

  // The same numbers in the same order, in one run after the texts.
  std::vector<std::string> projectNumbers;
  for (std::int32_t e = 1; e <= 12; ++e) {
    for (int o = 1; o <= kOptions; ++o) {
      // In a project file each option's five numbers follow a line of their own, so an option
      // takes 6 lines and an event 1 + 8 * 6 = 49. Event 1, option 1, field 1 is at 6 - 4 + 1 = 3;
      // event 1, option 8, field 5 at 48 - 4 + 5 = 49.
      for (int k = 1; k <= kFields; ++k) projectNumbers.push_back(project[49 * (e - 1) + 6 * o - 4 + k]);
    }
  }
  // The run begins after the 108 texts, at index 110, and ends before the title, at 590.
  const std::vector<std::string> gameNumbers(game.begin() + 2 + 9 * 12, game.begin() + 2 + 49 * 12);
  EXPECT_EQ(gameNumbers, projectNumbers);
}

struct FirstLine {
  const char* name;
  const char* line;
  friend void PrintTo(const FirstLine& c, std::ostream* os) { *os << c.name; }
};

class AGamesFirstLine : public GameFileTest, public ::testing::WithParamInterface<FirstLine> {};

TEST_P(AGamesFirstLine, IsIgnored) {
  FillStory();
  WriteGameFile(path, "T", "A", false);
  const std::string bytes = ReadBytes(path);
  ASSERT_EQ(bytes.substr(0, 3), ".\r\n");
  // Replaces only the dot; the CR LF after it is kept, so even the empty case still has a first
  // line.
  WriteBytes(path, GetParam().line + bytes.substr(1));
  StashStory();
  ClearStory();
  ReadGameFile(path);
  EXPECT_EQ(EventCount, 12);
  // The last text, the last number and the title are enough to show that no line was skipped or
  // read twice.
  EXPECT_EQ(EventTexts(12, 8), BackupTexts(12, 8));
  EXPECT_EQ(EventNumbers(12, 8, 5), BackupNumbers(12, 8, 5));
  EXPECT_EQ(GameTitle, "T");
}

INSTANTIATE_TEST_SUITE_P(Lines, AGamesFirstLine,
                         ::testing::Values(FirstLine{"Empty", ""}, FirstLine{"AWord", "cokolwiek"},
                                           FirstLine{"ANumberAndAWord", "12 ab"}),
                         RowName());

struct IdentityCase {
  const char* name;
  const char* path;
  const char* id;
  friend void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }
};

class TheGamesIdentity : public ::testing::TestWithParam<IdentityCase> {};

// The folder is cut off first and the extension is not looked at, only counted: Las.prj gives Las
// as Las.gra does. A name of four characters or fewer gives an empty identity.
TEST_P(TheGamesIdentity, IsTheFileNameLessItsLastFourCharacters) {
  EXPECT_EQ(GameIdOf(GetParam().path), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Paths, TheGamesIdentity,
                         ::testing::Values(IdentityCase{"BareName", "Las.gra", "Las"},
                                           IdentityCase{"InAFolder", "/home/ola/gry/Las.gra", "Las"},
                                           IdentityCase{"CapitalExtensionInADottedFolder", "gry.d/Zamek.GRA", "Zamek"},
                                           IdentityCase{"OnlyTheExtensionInAFolder", "a/.gra", ""},
                                           IdentityCase{"OnlyTheExtension", ".gra", ""},
                                           IdentityCase{"FourCharacters", "abcd", ""},
                                           IdentityCase{"ThreeCharacters", "abc", ""},
                                           IdentityCase{"TwoExtensions", "x.gra.gra", "x.gra"},
                                           IdentityCase{"AnotherExtension", "dir/Las.prj", "Las"},
                                           IdentityCase{"BlanksAroundTheName", "/tmp/ Las .gra", " Las "}),
                         RowName());

TEST_F(GameFileTest, ReadingSetsTheIdentityWhicheverFolderHoldsTheFile) {
  std::filesystem::create_directories(folder / "gry/stare");
  WriteGameFile(folder / "gry/stare/Las.gra", "", "", false);
  ReadGameFile(folder / "gry/stare/Las.gra");
  EXPECT_EQ(GameId, "Las");
  WriteGameFile(folder / ".gra", "", "", false);
  ReadGameFile(folder / ".gra");
  // An empty identity replaces the earlier one; Las does not stay.
  EXPECT_EQ(GameId, "");
}

TEST_F(GameFileTest, AMissingFileLeavesTheIdentity) {
  GameId = "Zamek";
  try {
    ReadGameFile(folder / "Las.gra");
    FAIL() << "the read did not fail";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), kFileNotFound);
  }
  // A read that cannot find its file fails before the identity is changed.
  EXPECT_EQ(GameId, "Zamek");
}

TEST_F(GameFileTest, AProjectFileReadAsAGameFileFailsOnItsFirstText) {
  EventTexts(1, 0) = "Las ciemny";
  EventTexts(1, 1) = "Idz";
  EventCount = 1;
  WriteProjectFile(path, "T", "A", false);
  ClearStory();
  try {
    ReadGameFile(path);
    FAIL() << "the read did not fail";
  } catch (const FileError& e) {
    // The project's count is passed over as the ignored first line, so its first text, Las ciemny,
    // is parsed as the count.
    EXPECT_EQ(e.code(), kInvalidNumericInput);
  }
  // The identity is already set when the count is parsed, so it names the new file although the
  // read failed.
  EXPECT_EQ(GameId, "Las");
  EXPECT_EQ(EventCount, 0);

  EventTexts(1, 0) = "2 lasy";
  EventCount = 1;
  WriteProjectFile(path, "T", "A", false);
  ClearStory();
  EXPECT_THROW(ReadGameFile(path), FileError) << "the title is not a number";
  // Leading digits are enough for a count, so 2 lasy gives 2. It is stored before the texts and
  // numbers are read and stays after the failure; two events would need 103 lines, and this file
  // has 53.
  EXPECT_EQ(EventCount, 2) << "the first event's text is taken as the count";
}

TEST_F(GameFileTest, ACountAboveTheTablesIsRefused) {
  WriteBytes(path, ".\r\n20000\r\nYn\x80\r\n");
  try {
    ReadGameFile(path);
    FAIL() << "the read did not fail";
  } catch (const FileError& e) {
    // Code 0 marks a refusal by the program's own check, unlike the numbered failures above.
    EXPECT_EQ(e.code(), 0);
    // The literal is split because the e after \xbf would be read as a further hex digit.
    EXPECT_STREQ(e.what(), "Za du\xbfo zdarze\xf1 w pliku: 20000 (najwy\xbf" "ej 10000)");
  }
  // Unlike the count 2 above, one over 10000 is refused before it is stored, and no text is read.
  EXPECT_EQ(EventCount, 0);
  EXPECT_TRUE(EventTexts(1, 0).empty());
}

TEST(ShiftText, UnshiftGivesBackEveryText) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string shifted = ShiftText(everyByte);
  ASSERT_EQ(shifted.size(), 256u);
  // Of the bytes below 0x20, 0x00 shifts to CR and 0x0d to Ctrl+Z, which is why the writer must
  // make them blanks before shifting.
  for (int b = 0; b < 256; ++b) {
    EXPECT_NE(shifted[b], everyByte[b]);
    // Shifted, no byte of 0x20 or above may end a line or the data.
    if (b >= 0x20) {
      EXPECT_NE(shifted[b], '\r') << b;
      EXPECT_NE(shifted[b], '\x1a') << b;
    }
  }
  EXPECT_EQ(UnshiftText(shifted), everyByte);
  EXPECT_EQ(ShiftText(""), "");
  EXPECT_EQ(UnshiftText(""), "");
}

std::string Joined(const WrittenBytes& pieces) {
  std::string bytes;
  for (const std::string& piece : pieces) bytes += piece;
  return bytes;
}

// In memory the writer gives the file's bytes, a text longer than its
// buffer and CR, Ctrl+Z and NUL among them included.
TEST_F(GameFileTest, InMemoryTheSameBytesAsTheFile) {
  FillStory();
  EventTexts(3, 0) = std::string((std::size_t{1} << 20) + 7, 'x') + "\r\n\x1a\0!";
  EventTexts(4, 2) = std::string(3 << 19, '\xe6');
  WriteGameFile(path, "Tytu\xb3", "Autor", true);
  // Starts with a piece in it, to show that the writer discards what the caller's pieces held.
  WrittenBytes memory{"left over"};
  WriteGameFileInMemory(memory, kMaxStoryFileBytes, "Tytu\xb3", "Autor", true);
  EXPECT_GT(memory.size(), 1u) << "in pieces";
  EXPECT_EQ(Joined(memory), ReadBytes(path));
}

// Passing the limit fails as a file past the size limit does, and leaves
// nothing; exactly the limit is taken.
TEST_F(GameFileTest, InMemoryRefusedPastItsLimitLeavingNothing) {
  FillStory();
  EventTexts(5, 0) = std::string(3 << 20, 'y');
  WriteGameFile(path, "", "", false);
  // The size is measured on a real file, so that the limit below can be set to the exact byte.
  const std::uint64_t size = ReadBytes(path).size();
  WrittenBytes memory;
  WriteGameFileInMemory(memory, size, "", "", false);
  EXPECT_EQ(Joined(memory).size(), size);
  try {
    WriteGameFileInMemory(memory, size - 1, "", "", false);
    FAIL() << "one byte over its limit was taken";
  } catch (const FileError& failure) {
    // The message gives the fixed 268435456, although the limit passed here is only a little over
    // 3 MiB.
    EXPECT_EQ(std::string(failure.what()), "Za du\xBFy plik: ponad 268435456 bajt\xF3w");
  }
  // The pieces of the successful write before are gone too, so a caller cannot take them for the
  // result of the failed one.
  EXPECT_TRUE(memory.empty());
  // The writer is free again for a file.
  WriteGameFile(path, "", "", false);
  EXPECT_EQ(ReadBytes(path).size(), size);
}

}  // namespace
}  // namespace talevorn
