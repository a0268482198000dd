/*
 * Pins down how letter case works on Windows-1250 codes, first code by code and then on whole
 * words. The rows are written in UTF-8 and pass through Ansi, so one letter is one byte by the
 * time a function sees it. Pairs are checked in both directions, and codes that are no letters
 * have to come back unchanged.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "row_name.h"
#include "spelling/letter_case.h"
#include "windows_1250.h"

namespace talevorn::spelling {
namespace {

using testing::Ansi;
using testing::RowName;

// The strings run in parallel: the letter at index i of one is the other case of the letter at
// index i of the other.
struct PairCase {
  const char* name;
  std::string capitals;  // UTF-8
  std::string smalls;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class ALetter : public ::testing::TestWithParam<PairCase> {};

TEST_P(ALetter, HasItsCapitalAndItsSmallForm) {
  const std::string capitals = Ansi(GetParam().capitals);
  const std::string smalls = Ansi(GetParam().smalls);
  ASSERT_EQ(capitals.size(), smalls.size());
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    // Where char is signed, a code above 0x7F would be negative: Ą is 0xA5, which would read as
    // -91 instead of 165.
    const auto capital = static_cast<unsigned char>(capitals[i]);
    const auto small = static_cast<unsigned char>(smalls[i]);
    EXPECT_EQ(ToSmall(capital), small) << "letter " << i;
    EXPECT_EQ(ToCapital(small), capital) << "letter " << i;
    EXPECT_EQ(ToSmall(small), small) << "letter " << i;
    EXPECT_EQ(ToCapital(capital), capital) << "letter " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Case, ALetter,
    ::testing::Values(PairCase{"Ascii", "AZKW", "azkw"}, PairCase{"Polish", "ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż"},
                      PairCase{"OtherLettersOfTheCodePage", "ŠŤŽĽŞÁÄČĎÉŇŘŮÜÝŢ", "šťžľşáäčďéňřůüýţ"}),
    RowName());

TEST(NoLetter, KeepsItsCode) {
  // Digits and signs, the signs × and ÷ of the code page, and ß, which has no capital there.
  for (const unsigned char c : std::string("1 -\xD7\xF7\xDF")) {
    EXPECT_EQ(ToSmall(c), c) << int{c};
    EXPECT_EQ(ToCapital(c), c) << int{c};
  }
}

struct WordCase {
  const char* name;
  std::string utf8;
  bool capitalized;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class AWord : public ::testing::TestWithParam<WordCase> {};

// A lone capital counts, as in Ł, but a second capital further in does not, so both ŻÓŁW and
// McDonald give false.
TEST_P(AWord, IsCapitalizedWhenOnlyItsFirstLetterIsACapital) {
  EXPECT_EQ(IsCapitalized(Ansi(GetParam().utf8)), GetParam().capitalized);
}

INSTANTIATE_TEST_SUITE_P(Case, AWord,
                         ::testing::Values(WordCase{"Capitalized", "Żółw", true}, WordCase{"OneCapital", "Ł", true},
                                           WordCase{"Small", "żółw", false}, WordCase{"AllCapitals", "ŻÓŁW", false},
                                           WordCase{"CapitalInside", "McDonald", false}, WordCase{"Empty", "", false},
                                           WordCase{"StartsWithADigit", "3D", false}),
                         RowName());

TEST(AWordsFirstLetter, TurnsSmallAndCapital) {
  EXPECT_EQ(WithSmallFirstLetter(Ansi("Żółw")), Ansi("żółw"));
  EXPECT_EQ(WithCapitalFirstLetter(Ansi("łódź")), Ansi("Łódź"));
  EXPECT_EQ(WithCapitalFirstLetter(""), "");
}

}  // namespace
}  // namespace talevorn::spelling
