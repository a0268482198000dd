// The find's folding and its places, on Windows-1250 text.

#include "overview/find_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "row_name.h"
#include "windows_1250.h"

namespace talevorn {
namespace {

using testing::Ansi;

// The input is UTF-8 and is converted to Windows-1250 first; the expected result is compared as
// raw bytes.
struct FoldCase {
  const char* name;
  const char* utf8;
  const char* folded;
  friend void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }
};

class Folding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Folding, DropsCaseAndDiacriticsByteForByte) {
  const std::string text = Ansi(GetParam().utf8);
  const std::string folded = FoldedForFind(text);
  EXPECT_EQ(folded, GetParam().folded);
  // Equal length is what lets a position found in the folded text be used in the original.
  EXPECT_EQ(folded.size(), text.size());
}

// One letter folds to one letter, so "ß" becomes a single "s". The quotation marks keep their
// Windows-1250 bytes, 0x84 and 0x94.
INSTANTIATE_TEST_SUITE_P(
    Texts, Folding,
    ::testing::Values(FoldCase{"PolishLowerCase", "ąćęłńóśźż", "acelnoszz"},
                      FoldCase{"PolishUpperCase", "ĄĆĘŁŃÓŚŹŻ", "acelnoszz"},
                      FoldCase{"AsciiUpperCase", "Brama ZAMKU", "brama zamku"},
                      FoldCase{"OtherCentralEuropeanLetters", "ČŘŠŽÁÉÍÚÝÖÜßŐŰĽ", "crszaeiuyousoul"},
                      FoldCase{"DigitsAndPunctuationStay", "Nr 12: „tak”?", "nr 12: \x84tak\x94?"}),
    testing::RowName());

TEST(WordsToFind, AreTheFoldedWordsBetweenBlanks) {
  // Leading, trailing and repeated blanks, tabs included, yield no empty words.
  EXPECT_EQ(WordsToFind(Ansi("  Żółw \t ŚPI ")), (std::vector<std::string>{"zolw", "spi"}));
  EXPECT_TRUE(WordsToFind("   ").empty());
}

TEST(PlacesOf, FindsEveryPlaceOfEveryWordAndMergesOverlaps) {
  // In the folded text "las" covers 11 to 13 and "sek" 13 to 15. They share position 13, so they
  // merge into one stretch from 11 with length 5.
  const std::string folded = FoldedForFind(Ansi("Las, las i Lasek w lesie"));
  const std::vector<Stretch> places = PlacesOf({"las", "sek"}, folded);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].start, 0);
  EXPECT_EQ(places[0].length, 3);
  EXPECT_EQ(places[1].start, 5);
  EXPECT_EQ(places[2].start, 11) << "\"Las\" and \"sek\" in \"Lasek\" are one place";
  EXPECT_EQ(places[2].length, 5);
}

}  // namespace
}  // namespace talevorn
