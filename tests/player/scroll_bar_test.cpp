#include <iterator>
#include <random>
#include <string>

#include "player_window_fixture.h"
#include "row_name.h"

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

enum class Shown { Empty, OneLine, EightLines, NineLines, EightLinesAndALineBreak, EightWrapped, NineWrapped };

struct ShownCase {
  const char* name;
  Shown text;
  bool scrollBar;
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class AShownText : public ScrollBarTest, public ::testing::WithParamInterface<ShownCase> {
 protected:
  std::string Text() {
    switch (GetParam().text) {
      case Shown::Empty:
        return "";
      case Shown::OneLine:
        return "Brama";
      case Shown::EightLines:
        return Lines(8);
      case Shown::NineLines:
        return Lines(9);
      case Shown::EightLinesAndALineBreak:
        return Lines(8) + "\r\n";
      case Shown::EightWrapped:
        return Paragraph([](int plain, int) { return plain == 8; });
      case Shown::NineWrapped:
        return Paragraph([](int plain, int) { return plain == 9; });
    }
    return {};
  }
};

TEST_P(AShownText, GetsAScrollBarOnlyAboveEightLines) {
  const std::string text = Text();
  if (GetParam().text == Shown::EightWrapped || GetParam().text == Shown::NineWrapped) {
    ASSERT_FALSE(text.empty()) << "no paragraph wraps into so many lines";
  }
  ShowText(2, "");  // starts without a scroll bar
  ShowText(3, text);
  EXPECT_EQ(player().Memo1.HasVerticalScrollBar(), GetParam().scrollBar);
}

INSTANTIATE_TEST_SUITE_P(
    ScrollBarTest, AShownText,
    ::testing::Values(ShownCase{"Empty", Shown::Empty, false}, ShownCase{"OneLine", Shown::OneLine, false},
                      ShownCase{"EightLines", Shown::EightLines, false}, ShownCase{"NineLines", Shown::NineLines, true},
                      ShownCase{"EightLinesAndAFinalLineBreak", Shown::EightLinesAndALineBreak, false},
                      ShownCase{"OneParagraphInEightWrappedLines", Shown::EightWrapped, false},
                      ShownCase{"OneParagraphInNineWrappedLines", Shown::NineWrapped, true}),
    RowName());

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
