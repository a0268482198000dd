// The letters of Windows-1250 as the speller and the overview's find use them.

#include <gtest/gtest.h>

#include "files/windows_1250.h"

namespace talevorn::windows1250 {
namespace {

// Every letter's capital and small forms are letters of one base, and each
// turns into the other and back.
TEST(Windows1250Letters, PairUpAndShareTheirBase) {
  int letters = 0;
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    if (!IsLetter(c)) {
      EXPECT_EQ(ToSmall(c), c) << b;
      EXPECT_EQ(ToCapital(c), c) << b;
      EXPECT_EQ(BaseLetter(c), static_cast<char>(c)) << b;
      continue;
    }
    ++letters;
    EXPECT_TRUE(IsLetter(ToSmall(c)) && IsLetter(ToCapital(c))) << b;
    EXPECT_EQ(ToSmall(ToCapital(c)), ToSmall(c)) << b;
    EXPECT_EQ(BaseLetter(ToCapital(c)), BaseLetter(c)) << b;
    EXPECT_TRUE(BaseLetter(c) >= 'a' && BaseLetter(c) <= 'z') << b;
  }
  // 52 of ASCII, 20 between 0x8A and 0xBF, 61 of the 64 from 0xC0 on (less ×, ÷ and the dot above).
  EXPECT_EQ(letters, 52 + 20 + 61);
}

TEST(Windows1250Letters, ThePolishOnes) {
  // Ą ą Ć ć Ę ę Ł ł Ń ń Ó ó Ś ś Ź ź Ż ż
  const unsigned char capitals[] = {0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
  const unsigned char smalls[] = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF};
  const char bases[] = "acelnoszz";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(ToSmall(capitals[i]), smalls[i]) << i;
    EXPECT_EQ(ToCapital(smalls[i]), capitals[i]) << i;
    EXPECT_EQ(BaseLetter(capitals[i]), bases[i]) << i;
  }
  EXPECT_FALSE(IsLetter(0xD7));  // ×
  EXPECT_FALSE(IsLetter(0xF7));  // ÷
  EXPECT_FALSE(IsLetter(0xFF));  // ˙
  EXPECT_EQ(ToCapital(0xDF), 0xDF);  // ß has no capital
}

}  // namespace
}  // namespace talevorn::windows1250
