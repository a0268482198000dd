#include <gtest/gtest.h>

#include <climits>
#include <string>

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
  expected[0x0d] = ' ';
  expected[0x1a] = ' ';
  StoryFileGuard guard;
  OpenForReading(folder / "out");
  EXPECT_EQ(ReadTextLine(), expected);
  EXPECT_EQ(ReadNumberLine(), INT_MIN);
  EXPECT_EQ(ReadTextLine(), big);
  EXPECT_EQ(ReadTextLine(), "");
  EXPECT_EQ(ReadNumberLine(), 42);
  EXPECT_EQ(ReadTextLine(), "");
  CloseStoryFile();
}

}  // namespace
}  // namespace talevorn
