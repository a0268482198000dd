/*
 * Checks how text in the Windows-1250 code page is cut into words. The rows are written in UTF-8,
 * so Ansi converts each text before the split and Utf8 converts the words back for the comparison.
 * One group of rows compares WordsOf and CountWords on the same text, and the other asks WordAt
 * for the word at a position.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"
#include "files/word_split.h"
#include "windows_1250.h"

namespace talevorn {
namespace {

using testing::Ansi;
using testing::RowName;

struct SplitCase {
  const char* name;
  std::string utf8;
  std::vector<std::string> words;  // UTF-8
};

// Names the row in a failure; GoogleTest finds it because it shares the namespace of SplitCase.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class ATextOfWords : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ATextOfWords, SplitsIntoTheWordsASpellerChecks) {
  const std::string text = Ansi(GetParam().utf8);
  std::vector<std::string> words;
  // Start and length count bytes of the converted text, so the cut must be made there: "zażółć"
  // has 6 bytes in the code page but 10 in UTF-8.
  for (const WordSpan& word : WordsOf(text))
    words.push_back(
        testing::Utf8(text.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.length))));
  EXPECT_EQ(words, GetParam().words);
  EXPECT_EQ(CountWords(text), static_cast<int>(GetParam().words.size()));
}

// A hyphen or apostrophe belongs to a word only between letters, so "-dash-" gives "dash". A run
// with a digit in it is dropped whole: "10-ty" does not leave "ty". The signs × and ÷ stand among
// the letters of the code page, yet they end a word.
INSTANTIATE_TEST_SUITE_P(
    Words, ATextOfWords,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OnlySigns", " ,.;!? \r\n", {}},
                      SplitCase{"PolishSmallLetters", "zażółć gęślą jaźń", {"zażółć", "gęślą", "jaźń"}},
                      SplitCase{"PolishCapitals", "ŻÓŁW ĄĘ ŚĆŹŃ", {"ŻÓŁW", "ĄĘ", "ŚĆŹŃ"}},
                      SplitCase{"OtherLettersOfTheCodePage", "Šťastný Ľubor Ďábel", {"Šťastný", "Ľubor", "Ďábel"}},
                      SplitCase{"SignsOfTheCodePageEndWords", "a×b÷c", {"a", "b", "c"}},
                      SplitCase{"Punctuation", "Kot, pies. Mysz!", {"Kot", "pies", "Mysz"}},
                      SplitCase{"LineBreaks", "raz\r\ndwa", {"raz", "dwa"}},
                      SplitCase{"HyphenBetweenLetters", "biało-czerwony -dash- x-", {"biało-czerwony", "dash", "x"}},
                      SplitCase{"Apostrophes", "Kennedy'ego O’Neill 'cytat'", {"Kennedy'ego", "O’Neill", "cytat"}},
                      SplitCase{"DigitsMakeNoWord", "3D x2 10-ty 2024 rok", {"rok"}},
                      SplitCase{"QuotesOfTheCodePage", "„Dzień” «dobry»", {"Dzień", "dobry"}}),
    RowName());

struct AtCase {
  const char* name;
  int position;
  std::optional<WordSpan> word;
};

void PrintTo(const AtCase& c, std::ostream* os) { *os << c.name; }

class APosition : public ::testing::TestWithParam<AtCase> {};

// "ala ma 2kota" : ala [0,3), ma [4,6), 2kota is no word.
TEST_P(APosition, FindsTheWordItBelongsToOrEnds) {
  EXPECT_EQ(WordAt("ala ma 2kota", GetParam().position), GetParam().word);
}

// WordSpan holds start and length, so [4,6) is {4, 2}. The end counts as part of the word:
// position 3 is the blank after "ala" and still finds it. Position 9 is the letter "o", but its
// run begins with a digit.
INSTANTIATE_TEST_SUITE_P(Words, APosition,
                         ::testing::Values(AtCase{"AtTheStart", 0, WordSpan{0, 3}}, AtCase{"Inside", 1, WordSpan{0, 3}},
                                           AtCase{"JustAfter", 3, WordSpan{0, 3}},
                                           AtCase{"SecondWord", 5, WordSpan{4, 2}},
                                           AtCase{"OnADigitRun", 9, std::nullopt},
                                           AtCase{"PastTheEnd", 40, std::nullopt},
                                           AtCase{"BeforeTheStart", -1, std::nullopt}),
                         RowName());

}  // namespace
}  // namespace talevorn
