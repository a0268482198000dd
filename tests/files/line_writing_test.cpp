#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "bytes.h"
#include "files/story_file.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

struct TextCase {
  std::string text;
  std::string line;  // the bytes written, line end included
};

TEST(LineWriting, TextsGoOutAsOneLineEach) {
  const TextCase cases[] = {
      {"", "\r\n"},
      {" ", " \r\n"},
      {"  ", "  \r\n"},
      {"Zamek nad rzek\xb9", "Zamek nad rzek\xb9\r\n"},
      {std::string("\0\t\x7f\xff", 4), std::string("\0\t\x7f\xff\r\n", 6)},
      {"a\nb", "a\nb\r\n"},
      {"a\r\nb", "a b\r\n"},
      {"a\rb", "a b\r\n"},
      {"a\x1a" "b", "a b\r\n"},
      {"\r\r\n", "  \r\n"},
      {"\r\n\r\n", "  \r\n"},
      {"\n\r", "\n \r\n"},
      {"end\r", "end \r\n"},
      {"\x1a\r\n\x1a", "   \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    ScratchFolder folder;
    {
      StoryFileGuard guard;
      CreateForWriting(folder / "out");
      WriteTextLine(c.text);
      CloseStoryFile();
    }
    EXPECT_EQ(ReadBytes(folder / "out"), c.line);
  }
}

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
