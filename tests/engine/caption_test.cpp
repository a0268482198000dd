#include <string>

#include "engine_fixture.h"

namespace talevorn::engine::testing {
namespace {

TEST(PlayerCaptionTest, BuiltFromTitleAndAuthor) {
  const struct {
    std::string title, author, caption;
  } cases[] = {
      {"Zamek", "Anna", "Zamek     Autor: Anna"},
      {"Zamek", "", "Zamek"},
      {"", "Anna", "Autor: Anna"},
      {"", "", ""},
      {"  ", "", "  "},
      {"", " ", "Autor:  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("title '" + c.title + "', author '" + c.author + "'");
    EXPECT_EQ(PlayerCaption(c.title, c.author), c.caption);
  }
}

TEST(PlayerCaptionTest, StateSavingSetOnlyForExactlyTwoBlanks) {
  const struct {
    std::string flag;
    bool shown;
  } cases[] = {{"  ", true}, {" ", false}, {"", false}, {"   ", false}, {"\t\t", false}, {"ab", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.flag + "'");
    EXPECT_EQ(StateSavingShown(c.flag), c.shown);
  }
}

}  // namespace
}  // namespace talevorn::engine::testing
