/*
 * Checks the exact bytes that text and number lines leave on disk, and that the reading functions
 * give the same values back. The calls name no file after it is created or opened: writing,
 * reading and closing act on one shared current file, so each test creates, writes and closes in
 * that order. Only after the close does it compare the raw bytes or open the file again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "files/story_file.h"
#include "row_name.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

struct TextCase {
  const char* name;
  std::string text;
  std::string line;  // the bytes written, line end included
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class AText : public ::testing::TestWithParam<TextCase> {};

TEST_P(AText, GoesOutAsOneLine) {
  ScratchFolder folder;
  {
    StoryFileGuard guard;
    CreateForWriting(folder / "out");
    WriteTextLine(GetParam().text);
    CloseStoryFile();
  }
  EXPECT_EQ(ReadBytes(folder / "out"), GetParam().line);
}

// A CR LF pair counts as one unit and gives one blank, while a lone CR or Ctrl-Z gives one each:
// "\r\r\n" becomes two blanks, and the four bytes "\x1a\r\n\x1a" become three. A lone LF stays.
// The row with a NUL passes its lengths, 4 and 6, because a string built from a bare literal would
// end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    LineWriting, AText,
    ::testing::Values(TextCase{"Empty", "", "\r\n"}, TextCase{"OneBlank", " ", " \r\n"},
                      TextCase{"TwoBlanks", "  ", "  \r\n"},
                      TextCase{"PolishLetters", "Zamek nad rzek\xb9", "Zamek nad rzek\xb9\r\n"},
                      TextCase{"ControlAndHighBytes", std::string("\0\t\x7f\xff", 4),
                               std::string("\0\t\x7f\xff\r\n", 6)},
                      TextCase{"LineFeedStays", "a\nb", "a\nb\r\n"}, TextCase{"CrLfBecomesABlank", "a\r\nb", "a b\r\n"},
                      TextCase{"CrBecomesABlank", "a\rb", "a b\r\n"},
                      TextCase{"CtrlZBecomesABlank",
                               "a\x1a"
                               "b",
                               "a b\r\n"},
                      TextCase{"CrThenCrLf", "\r\r\n", "  \r\n"}, TextCase{"TwoCrLfs", "\r\n\r\n", "  \r\n"},
                      TextCase{"LfThenCr", "\n\r", "\n \r\n"}, TextCase{"CrAtTheEnd", "end\r", "end \r\n"},
                      TextCase{"CtrlZAroundACrLf", "\x1a\r\n\x1a", "   \r\n"}),
    testing::RowName());

TEST(LineWriting, NumbersInShortestDecimal) {
  ScratchFolder folder;
  {
    StoryFileGuard guard;
    CreateForWriting(folder / "out");
    for (const std::int32_t n : {0, 7, -3, 10001, INT_MAX, INT_MIN}) WriteNumberLine(n);
    CloseStoryFile();
  }
  EXPECT_EQ(ReadBytes(folder / "out"), "0\r\n7\r\n-3\r\n10001\r\n2147483647\r\n-2147483648\r\n");
}

// Every count of digits, each side of its first number and with either sign,
// and enough lines to fill the write buffer twice over, each in the form
// std::to_string gives.
TEST(LineWriting, NumbersOfEveryLengthAcrossTheBuffer) {
  std::vector<std::int32_t> numbers = {0, INT_MAX, INT_MIN, INT_MIN + 1};
  // Counting in 64 bits lets the step after 1000000000 reach 10000000000 and end the loop; in 32
  // bits it would overflow.
  for (std::int64_t first = 1; first <= INT_MAX; first *= 10) {
    // For first = 100 this gives 99, 100, 101 and 199, and their negatives follow.
    for (const std::int64_t n : {first - 1, first, first + 1, 2 * first - 1}) {
      if (n > INT_MAX) continue;
      numbers.push_back(static_cast<std::int32_t>(n));
      numbers.push_back(static_cast<std::int32_t>(-n));
    }
  }
  std::uint32_t seed = 7;
  while (numbers.size() < 300000) {
    seed = seed * 1664525u + 1013904223u;
    // The shift of 0 to 31 bits varies the number of digits. Two values in three are lowered by
    // 50000, so that small ones turn negative: 7 becomes -49993.
    numbers.push_back(static_cast<std::int32_t>(seed >> (seed % 32)) - (numbers.size() % 3 == 0 ? 0 : 50000));
  }
  ScratchFolder folder;
  std::string expected;
  {
    StoryFileGuard guard;
    CreateForWriting(folder / "out");
    for (const std::int32_t n : numbers) {
      WriteNumberLine(n);
      expected += std::to_string(n) + "\r\n";
    }
    CloseStoryFile();
  }
  // Stops the test if the lines come to 2097152 bytes or fewer, too little to show what happens
  // across full buffers.
  ASSERT_GT(expected.size(), std::size_t{2} << 20);
  EXPECT_EQ(ReadBytes(folder / "out"), expected);
}

TEST(LineWriting, WhatIsWrittenReadsBack) {
  ScratchFolder folder;
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string big(3'000'000, 'z');
  {
    StoryFileGuard guard;
    CreateForWriting(folder / "out");
    WriteTextLine(everyByte);
    WriteNumberLine(INT_MIN);
    WriteTextLine(big);
    WriteTextLine("");
    WriteNumberLine(42);
    CloseStoryFile();
  }
  std::string expected = everyByte;
  // Byte 0x0d is followed by 0x0e, so it is a lone CR and the length stays 256. The LF at 0x0a
  // comes back unchanged, so it does not end the line for the reader.
  expected[0x0d] = ' ';
  expected[0x1a] = ' ';
  StoryFileGuard guard;
  OpenForReading(folder / "out");
  EXPECT_EQ(ReadTextLine(), expected);
  EXPECT_EQ(ReadNumberLine(), INT_MIN);
  EXPECT_EQ(ReadTextLine(), big);
  EXPECT_EQ(ReadTextLine(), "");
  EXPECT_EQ(ReadNumberLine(), 42);
  // A text read past the last line gives an empty string.
  EXPECT_EQ(ReadTextLine(), "");
  CloseStoryFile();
}

}  // namespace
}  // namespace talevorn
