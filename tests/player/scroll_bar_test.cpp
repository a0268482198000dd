#include <iterator>
#include <random>
#include <string>

#include "player_window_fixture.h"

namespace talevorn::testing {
namespace {

// Texts are counted in the lines the box shows them in, wrapped at its width.
class ScrollBarTest : public PlayerWindowTest {
 protected:
  void SetUp() override {
    PlayerWindowTest::SetUp();
    OpenGame();
  }

  // Shows event e with this text, as a move to it does.
  void ShowText(std::int32_t e, const std::string& text) {
    EventTexts(e, 0) = text;
    CurrentEvent = e;
    player().dalej();
  }

  // Lines the box shows the text in, with or without a scroll bar beside it.
  int LinesOf(const std::string& text, bool scrollBar) {
    player().Memo1.SetVerticalScrollBar(scrollBar);
    player().Memo1.SetText(text);
    return player().Memo1.DisplayedLineCount();
  }

  // Adds words to one paragraph until the predicate on its line counts
  // (without, with a scroll bar) holds; empty if it never does.
  template <typename Predicate>
  std::string Paragraph(Predicate holds) {
    // Words of uneven length in no repeating order, so that the lines end
    // at different places at different widths.
    static const char* const words[] = {"a", "zamek", "nad", "jeziorem", "stoi", "od", "lat", "i", "czeka"};
    std::minstd_rand pick(1);
    std::string text;
    for (int i = 0; i < 400; ++i) {
      text += std::string(words[pick() % std::size(words)]) + " ";
      if (holds(LinesOf(text, false), LinesOf(text, true))) return text;
    }
    return {};
  }
};

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "\r\n" : "") + std::to_string(i);
  return text;
}

TEST_F(ScrollBarTest, MoreThanEightShownLinesGetAScrollBar) {
  const std::string eightWrapped = Paragraph([](int plain, int) { return plain == 8; });
  const std::string nineWrapped = Paragraph([](int plain, int) { return plain == 9; });
  ASSERT_FALSE(eightWrapped.empty());
  ASSERT_FALSE(nineWrapped.empty());
  const struct {
    const char* name;
    std::string text;
    bool scrollBar;
  } cases[] = {
      {"empty", "", false},
      {"one line", "Brama", false},
      {"8 lines", Lines(8), false},
      {"9 lines", Lines(9), true},
      {"8 lines and a final line break", Lines(8) + "\r\n", false},
      {"one paragraph in 8 wrapped lines", eightWrapped, false},
      {"one paragraph in 9 wrapped lines", nineWrapped, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShowText(2, "");  // starts each case without a scroll bar
    ShowText(3, c.text);
    EXPECT_EQ(player().Memo1.HasVerticalScrollBar(), c.scrollBar);
  }
}

TEST_F(ScrollBarTest, LinesAreCountedAtTheWidthThePreviousEventLeft) {
  // Eight lines across the whole box, nine beside a scroll bar.
  const std::string borderline = Paragraph([](int plain, int barred) { return plain == 8 && barred == 9; });
  ASSERT_FALSE(borderline.empty());
  ShowText(2, "");
  ShowText(3, borderline);
  EXPECT_FALSE(player().Memo1.HasVerticalScrollBar()) << "after an event without a scroll bar";
  ShowText(2, Lines(12));
  ASSERT_TRUE(player().Memo1.HasVerticalScrollBar());
  ShowText(3, borderline);
  EXPECT_TRUE(player().Memo1.HasVerticalScrollBar()) << "after an event with a scroll bar";
}

}  // namespace
}  // namespace talevorn::testing
