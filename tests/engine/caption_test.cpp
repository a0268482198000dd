/*
 * Checks two text rules of the player: how PlayerCaption joins title and author, and which flag
 * makes StateSavingShown true. Both functions are handed their input as arguments, so the tests do
 * without the EngineTest fixture.
 */
#include <string>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

struct CaptionCase {
  const char* name;
  std::string title, author, caption;
  friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
};

class ThePlayersCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(ThePlayersCaption, IsBuiltFromTitleAndAuthor) {
  EXPECT_EQ(PlayerCaption(GetParam().title, GetParam().author), GetParam().caption);
}

// The five blanks between the parts appear only when both parts do, so neither part alone carries
// any. Emptiness is what counts, not visible content: an author of one blank still gets "Autor: ",
// which leaves two blanks after the colon.
INSTANTIATE_TEST_SUITE_P(Stories, ThePlayersCaption,
                         ::testing::Values(CaptionCase{"TitleAndAuthor", "Zamek", "Anna", "Zamek     Autor: Anna"},
                                           CaptionCase{"TitleAlone", "Zamek", "", "Zamek"},
                                           CaptionCase{"AuthorAlone", "", "Anna", "Autor: Anna"},
                                           CaptionCase{"Neither", "", "", ""},
                                           CaptionCase{"ATitleOfBlanks", "  ", "", "  "},
                                           CaptionCase{"AnAuthorOfOneBlank", "", " ", "Autor:  "}),
                         RowName());

struct FlagCase {
  const char* name;
  std::string flag;
  bool shown;
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class TheStateSavingFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(TheStateSavingFlag, ShowsTheStateSavingSetOnlyForExactlyTwoBlanks) {
  EXPECT_EQ(StateSavingShown(GetParam().flag), GetParam().shown);
}

// Neither the length nor the start of the flag is enough: two tabs have the right length and three
// blanks begin with two, and both give false.
INSTANTIATE_TEST_SUITE_P(Flags, TheStateSavingFlag,
                         ::testing::Values(FlagCase{"TwoBlanks", "  ", true}, FlagCase{"OneBlank", " ", false},
                                           FlagCase{"Empty", "", false}, FlagCase{"ThreeBlanks", "   ", false},
                                           FlagCase{"TwoTabs", "\t\t", false}, FlagCase{"TwoLetters", "ab", false}),
                         RowName());

}  // namespace
}  // namespace talevorn::engine::testing
