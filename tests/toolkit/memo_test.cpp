/*
 * Checks a tk::Memo on the Qt text box behind it, above all that DisplayedLineCount() gives the
 * same number before the form is shown as the box lays out on screen. The counting tests first
 * gather the counts for a list of texts with the form hidden, then show it, set the same texts
 * again and compare index by index with LaidOutLines(). The remaining tests send keys and pasted
 * text to the box and read the result through the memo, with and without returns allowed.
 */
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <vector>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using tk_test::CountingForm;
using tk_test::Paste;
using tk_test::RowName;
using tk_test::Type;

// The lines the text box itself lays its text out in, once it is on screen.
int LaidOutLines(const QPlainTextEdit& box) {
  const QTextDocument& document = *box.document();
  int lines = 0;
  // Each block is one paragraph, and a long one wraps into several lines, so counting blocks alone
  // would come out too low.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Called for its side effect: the plain text layout works lazily, and asking for the rectangle
    // makes it lay out this block. Without it lineCount() could still be 0.
    document.documentLayout()->blockBoundingRect(block);
    lines += block.layout()->lineCount();
  }
  return lines;
}

class MemoBox : public ::testing::Test {
 protected:
  // Wrapping depends on the font, so it is set before a test counts anything.
  void SetUp() override { memo.SetFont("MS Sans Serif", 13); }
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(tk::testing::Widget(memo)); }

  CountingForm form{"FormMemo", 393, 300};
  tk::Memo memo{form.form, "Memo1", 16, 16, 361, 137};
  // The control that Tab is expected to reach from the memo.
  tk::Edit next{form.form, "Edit1", 16, 200, 100, 24};
};

struct LinesCase {
  const char* name;
  std::string text;
  int lines;  // -1: more than three
  friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class AMemosText : public MemoBox, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(AMemosText, CountsInTheLinesWrappedAtItsWidthWithoutALastEmptyLine) {
  memo.SetText(GetParam().text);
  // Counted without showing the form, so the number cannot come from a layout already on screen.
  const int count = memo.DisplayedLineCount();
  if (GetParam().lines >= 0) {
    EXPECT_EQ(count, GetParam().lines);
  } else {
    EXPECT_GT(count, 3);
  }
}

// A line break at the very end opens no line that counts: "one\r\n" gives 1. Only that last empty
// line is left out, so "one\r\n\r\n" gives 2 and a lone "\r\n" gives 1.
INSTANTIATE_TEST_SUITE_P(
    MemoBox, AMemosText,
    ::testing::Values(LinesCase{"Empty", "", 0}, LinesCase{"OneLine", "one", 1},
                      LinesCase{"OneLineAndALineBreak", "one\r\n", 1},
                      LinesCase{"OneLineAndTwoLineBreaks", "one\r\n\r\n", 2}, LinesCase{"ALineBreak", "\r\n", 1},
                      LinesCase{"EightLines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8", 8},
                      LinesCase{"EightLinesAndALineBreak", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", 8},
                      LinesCase{"NineLines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 9},
                      // One word longer than a line breaks anywhere.
                      LinesCase{"AWordLongerThanALine", std::string(400, 'w'), -1}),
    RowName());

// Texts that grow a character at a time through 8 and 9 wrapped lines: the count
// taken before the form was ever shown is the one the box lays out on screen,
// with the scroll bar on and off.
TEST_F(MemoBox, TheCountBeforeShowingIsTheLayoutOnScreen) {
  // Words of every length, so that some line ends just short of the width.
  const std::string words = tk::Ansi("a zażółć bb gęślą ccc jaźń dddd wwwwwwwwww eeeee mmmmmmm ffffff iii ");
  // Each entry is the one before it plus the next character of `words`, which starts over at its
  // end. Every place where a line can wrap within these texts is thus met one character at a time.
  std::vector<std::string> texts;
  std::string text;
  while (texts.size() < 700) texts.push_back(text += words[texts.size() % words.size()]);
  // Adds to the longest text a line "a", an empty line and a line "b", which is the difference of
  // 3 checked below.
  texts.push_back(text + "\r\na\r\n\r\nb");

  for (const bool scrollBar : {false, true}) {
    memo.SetVerticalScrollBar(scrollBar);
    std::vector<int> before;
    for (const std::string& t : texts) {
      memo.SetText(t);
      before.push_back(memo.DisplayedLineCount());
    }
    EXPECT_EQ(before.back() - before[before.size() - 2], 3) << "a line, an empty one and a line";
    // Makes sure that the growing texts really pass through 8 and 9 lines; otherwise the
    // comparison would say nothing about that step.
    EXPECT_NE(std::find(before.begin(), before.end(), 8), before.end());
    EXPECT_NE(std::find(before.begin(), before.end(), 9), before.end());
    ASSERT_TRUE(tk_test::ShowActive(form.form));
    for (size_t i = 0; i < texts.size(); ++i) {
      memo.SetText(texts[i]);
      // The box lays out an empty last block as a line of its own, but the memo does not count it,
      // so one is taken off. An empty text has one such block: 1 - 1 = 0.
      const int onScreen = LaidOutLines(*Box()) - (Box()->document()->lastBlock().text().isEmpty() ? 1 : 0);
      EXPECT_EQ(memo.DisplayedLineCount(), onScreen) << "scroll bar " << scrollBar << ", text " << i;
      EXPECT_EQ(before[i], onScreen) << "scroll bar " << scrollBar << ", text " << i;
    }
    // Hidden again, so the second pass, with the scroll bar on, also takes its first counts from a
    // form that is not on screen.
    form.form.Hide();
  }
  // The last pass left the scroll bar on.
  EXPECT_TRUE(memo.HasVerticalScrollBar());
}

// Boxes of several widths, with the scroll bar on and off: the count of a
// shown box, taken from the lines it laid its text out in, is the count of
// the same box before it was shown, and the lines on screen.
struct WidthCase {
  const char* name;
  int width;
  bool scrollBar;
  friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }
};

struct TextCase {
  const char* name;
  std::string text;
  int lines;  // -1: depends on the width
};

class AMemoOfEachWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(AMemoOfEachWidth, CountsTheSameShownAsBeforeAndAsOnScreen) {
  const std::string sentence =
      tk::Ansi("Zażółć gęślą jaźń, a potem idź dalej przez ciemny las do zamku nad rzeką. ");
  std::string paragraphs;
  for (int i = 0; i < 12; ++i) paragraphs += sentence;
  // The right side is built from the old value first, so the text ends up as the long paragraph,
  // an empty line, the same paragraph again and a final line break.
  paragraphs += "\r\n\r\n" + paragraphs + "\r\n";
  const std::vector<TextCase> texts = {
      {"Empty", "", 0},
      {"EightLinesExactly", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8", 8},
      {"EightLinesAndAFinalLineBreak", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n", 8},
      {"NineLinesExactly", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9", 9},
      {"EmptyLinesBetween", "a\r\n\r\n\r\nb", 4},
      {"AWordWiderThanTheBox", std::string(500, 'W'), -1},
      {"WideWordsBetweenShortOnes", "a " + std::string(90, 'm') + " b " + std::string(60, 'W') + " c", -1},
      {"WrappedParagraphs", paragraphs, -1},
  };
  // Wide enough for the widest case: 16 + 388 = 404 of 420.
  CountingForm form{"FormWidths", 420, 300};
  tk::Memo memo{form.form, "Memo1", 16, 16, GetParam().width, 137};
  memo.SetFont("MS Sans Serif", 13);
  memo.SetVerticalScrollBar(GetParam().scrollBar);
  // Filled in the order of `texts`, so that before[i] belongs to texts[i] in the loop after
  // showing.
  std::vector<int> before;
  for (const TextCase& t : texts) {
    memo.SetText(t.text);
    before.push_back(memo.DisplayedLineCount());
  }
  // Comes after the first counts and before the second; LaidOutLines() needs a box that has its
  // size on screen.
  ASSERT_TRUE(tk_test::ShowActive(form.form));
  auto* box = static_cast<QPlainTextEdit*>(tk::testing::Widget(memo));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Names the text in the message of a failed check, since the loop covers all texts within one
    // test.
    SCOPED_TRACE(texts[i].name);
    memo.SetText(texts[i].text);
    const int shown = memo.DisplayedLineCount();
    const int onScreen = LaidOutLines(*box) - (box->document()->lastBlock().text().isEmpty() ? 1 : 0);
    EXPECT_EQ(shown, before[i]);
    EXPECT_EQ(shown, onScreen);
    if (texts[i].lines >= 0) {
      EXPECT_EQ(shown, texts[i].lines);
    } else {
      // Where no exact number is given, the count must still exceed 2. This keeps the equalities
      // above from passing on a text that never wrapped.
      EXPECT_GT(shown, 2) << "the text wraps";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MemoBox, AMemoOfEachWidth,
                         ::testing::Values(WidthCase{"Narrow", 90, false}, WidthCase{"NarrowWithScrollBar", 90, true},
                                           WidthCase{"Player", 361, false},
                                           WidthCase{"PlayerWithScrollBar", 361, true},
                                           WidthCase{"Wide", 388, true}),
                         RowName());

TEST_F(MemoBox, WithoutReturnsEnterIsSwallowed) {
  memo.SetWantReturns(false);
  form.form.Show();
  memo.SetText("ab");
  // The cursor is moved behind "ab", so a line break let in by mistake would stand at the end of
  // the text.
  Box()->moveCursor(QTextCursor::End);
  QTest::keyClick(Box(), Qt::Key_Return);
  QTest::keyClick(Box(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(Box(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(memo.Text(), "ab");
}

class APastedLineBreakWithoutReturns : public MemoBox, public ::testing::WithParamInterface<tk_test::LineBreak> {};

TEST_P(APastedLineBreakWithoutReturns, ComesInAsABlank) {
  memo.SetWantReturns(false);
  form.form.Show();
  memo.SetText("<");
  Box()->moveCursor(QTextCursor::End);
  // Only the break becomes a blank, and CrLf becomes one blank, not two.
  Paste(Box(), QStringLiteral("a") + GetParam().text + QStringLiteral("b"));
  EXPECT_EQ(memo.Text(), "<a b");
}

INSTANTIATE_TEST_SUITE_P(MemoBox, APastedLineBreakWithoutReturns, ::testing::ValuesIn(tk_test::kLineBreaks), RowName());

TEST_F(MemoBox, WithReturnsEnterAndPastedLineBreaksMakeLines) {
  form.form.Show();
  memo.SetText("a");
  Box()->moveCursor(QTextCursor::End);
  QTest::keyClick(Box(), Qt::Key_Return);
  // Three sorts of break meet here, the Return key, "\r\n" and the Unicode line separator. All of
  // them read back as "\r\n".
  Paste(Box(), QStringLiteral("b\r\nc") + QChar::LineSeparator + QStringLiteral("d"));
  EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(memo.DisplayedLineCount(), 4);
}

TEST_F(MemoBox, ForeignCharactersTypedOrPastedBecomeQuestionMarks) {
  form.form.Show();
  Box()->moveCursor(QTextCursor::End);
  Type(Box(), QString::fromUtf8("łódź ж"));
  Paste(Box(), QString::fromUtf8(" 😀 €"));
  // Read from the box as well as from the memo, so the replacement must already be visible on
  // screen. The emoji, two UTF-16 units long, gives one question mark.
  EXPECT_EQ(Box()->toPlainText(), QString::fromUtf8("łódź ? ? €"));
  EXPECT_EQ(memo.Text(), tk::Ansi("łódź ? ? €"));
}

TEST_F(MemoBox, TabMovesTheFocusAndReadOnlyTakesNoTyping) {
  memo.SetReadOnly(true);
  memo.SetText("fixed");
  ASSERT_TRUE(tk_test::ShowActive(form.form));
  memo.SetFocus();
  ASSERT_TRUE(memo.Focused());
  // These keys must leave the text alone, while the Tab after them still has to work in a
  // read-only box.
  QTest::keyClicks(Box(), "typed");
  QTest::keyClick(Box(), Qt::Key_Tab);
  EXPECT_TRUE(next.Focused());
  EXPECT_EQ(memo.Text(), "fixed");
}

TEST_F(MemoBox, ScrollToTopShowsTheFirstLine) {
  memo.SetVerticalScrollBar(true);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line\r\n";
  memo.SetText(text);
  ASSERT_TRUE(tk_test::ShowActive(form.form));
  Box()->moveCursor(QTextCursor::End);
  // Checks that the box is really scrolled down; from the top, the last check would pass without
  // ScrollToTop() doing anything.
  ASSERT_GT(Box()->verticalScrollBar()->value(), 0);
  memo.ScrollToTop();
  EXPECT_EQ(Box()->verticalScrollBar()->value(), 0);
}

}  // namespace
