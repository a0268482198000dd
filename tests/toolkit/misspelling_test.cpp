// The red wavy line under the words a finder reports, in the text box and
// in a field, on the real widgets as they paint themselves.

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <string>
#include <string_view>
#include <vector>

#include "form_fixture.h"
#include "misspelling_marks.h"
#include "toolkit/controls.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using tk_test::RedPixels;
using tk_test::Type;

// Marks every "zle" of a text, and notes each text it was asked about.
struct ZleFinder {
  // Grows with each call of the finder. A test clears it to see only the checks that follow.
  std::vector<std::string> asked;
  tk::MisspellingFinder Finder() {
    // The finder writes through this pointer, so its copies share one record of what was asked.
    return [this](std::string_view text) {
      asked.emplace_back(text);
      std::vector<tk::TextRange> found;
      // A range is a start and a length counted in bytes: "dobre zle" gives {6, 3}. The search
      // goes on one byte after each hit until find returns npos.
      for (std::size_t at = text.find("zle"); at != std::string_view::npos; at = text.find("zle", at + 1))
        found.push_back({static_cast<int>(at), 3});
      return found;
    };
  }
};

class Marks : public ::testing::Test {
 protected:
  void SetUp() override {
    memo.SetFont("MS Sans Serif", 13);
    edit.SetFont("MS Sans Serif", 13);
    // A fatal failure here keeps the test body from running, so no test counts pixels on a form
    // that never came up.
    ASSERT_TRUE(tk_test::ShowActive(form.form));
  }
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(tk::testing::Widget(memo)); }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(tk::testing::Widget(edit)); }
  // The left and right halves of a widget.
  static QRect LeftHalf(QWidget* w) { return {0, 0, w->width() / 2, w->height()}; }
  // The width is what the left half leaves over, so an odd width loses no column: 361 splits into
  // 180 and 181.
  static QRect RightHalf(QWidget* w) { return {w->width() / 2, 0, w->width() - w->width() / 2, w->height()}; }

  // Declared before the controls because members are built in this order and both controls take
  // form.form.
  tk_test::CountingForm form{"FormMarks", 400, 260};
  tk::Memo memo{form.form, "Memo1", 16, 16, 361, 137};
  tk::Edit edit{form.form, "Edit1", 16, 200, 361, 24};
  ZleFinder finder;
};

TEST_F(Marks, TheTextBoxUnderlinesInRedOnlyWhatTheFinderFound) {
  memo.SetText("dobre slowo");
  memo.SetMisspellingFinder(finder.Finder());
  tk_test::Settle();
  // This zero is also the baseline: the widget paints no red of its own, so red counted later
  // comes from marks.
  EXPECT_EQ(RedPixels(Box()), 0) << "nothing found, nothing red";

  memo.SetText("dobre zle");
  tk_test::Settle();
  EXPECT_GT(RedPixels(Box()), 5) << "the found word is underlined in red";
  const QTextBlock block = Box()->document()->firstBlock();
  // The mark sits in the layout's extra formats, beside the document's text. It starts at 6, after
  // the five letters of "dobre" and the blank.
  ASSERT_EQ(block.layout()->formats().size(), 1);
  EXPECT_EQ(block.layout()->formats().front().start, 6);
  EXPECT_EQ(block.layout()->formats().front().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);

  memo.SetMisspellingFinder({});
  tk_test::Settle();
  EXPECT_EQ(RedPixels(Box()), 0) << "an empty finder takes the marks away";
}

TEST_F(Marks, ATypedWordIsMarkedAsItIsTypedAndOnlyItsParagraphIsCheckedAgain) {
  memo.SetText("raz\r\ndwa\r\ntrzy");
  memo.SetMisspellingFinder(finder.Finder());
  tk_test::Settle();
  // Drops the checks made for the initial text, so the record holds only what typing causes.
  finder.asked.clear();

  QTextCursor cursor = Box()->textCursor();
  // Block 1 is the second paragraph. It starts at position 4, after "raz" and its separator, so
  // adding 3 puts the cursor at 7, right behind "dwa".
  cursor.setPosition(Box()->document()->findBlockByNumber(1).position() + 3);
  Box()->setTextCursor(cursor);
  memo.SetFocus();
  Type(Box(), " zle");
  tk_test::Settle();
  EXPECT_GT(RedPixels(Box()), 5);
  // A check of another paragraph, or of the whole text, would start with "raz" or "trzy" and fail
  // here. The loop also passes on an empty record, which is why the next line is needed.
  for (const std::string& text : finder.asked) EXPECT_EQ(text.substr(0, 3), "dwa") << "checked again: " << text;
  EXPECT_FALSE(finder.asked.empty());
  EXPECT_EQ(memo.Text(), "raz\r\ndwa zle\r\ntrzy");
}

TEST_F(Marks, FindingAgainFollowsWhatTheFinderFindsNow) {
  // Both finders hold a reference to this flag, so their answers change without the controls being
  // told. Only the calls to FindMisspellingsAgain bring the new answer onto the screen.
  bool strict = false;
  memo.SetMisspellingFinder([&strict](std::string_view text) {
    return strict ? std::vector<tk::TextRange>{{0, static_cast<int>(text.size())}} : std::vector<tk::TextRange>{};
  });
  edit.SetMisspellingFinder([&strict](std::string_view text) {
    return strict ? std::vector<tk::TextRange>{{0, static_cast<int>(text.size())}} : std::vector<tk::TextRange>{};
  });
  memo.SetText("jeden dwa");
  edit.SetText("jeden dwa");
  tk_test::Settle();
  ASSERT_EQ(RedPixels(Box()), 0);
  ASSERT_EQ(RedPixels(Line()), 0);

  strict = true;
  memo.FindMisspellingsAgain();
  edit.FindMisspellingsAgain();
  tk_test::Settle();
  EXPECT_GT(RedPixels(Box()), 5);
  EXPECT_GT(RedPixels(Line()), 5);

  // The way back matters too: a repeated search has to remove old marks as well as add new ones.
  strict = false;
  memo.FindMisspellingsAgain();
  edit.FindMisspellingsAgain();
  tk_test::Settle();
  EXPECT_EQ(RedPixels(Box()), 0);
  EXPECT_EQ(RedPixels(Line()), 0);
}

TEST_F(Marks, TheFieldUnderlinesTheFoundWordWhereverTheCursorStands) {
  edit.SetMisspellingFinder(finder.Finder());
  edit.SetFocus();
  Type(Line(), QString::fromUtf8("zle słowo na początku, dobre"));
  tk_test::Settle();
  EXPECT_GT(RedPixels(Line(), LeftHalf(Line())), 5) << "the word at the start, the cursor at the end";
  EXPECT_EQ(RedPixels(Line(), RightHalf(Line())), 0);

  // Home moves the cursor without changing the text, so this step tests the marks apart from any
  // edit.
  QTest::keyClick(Line(), Qt::Key_Home);
  tk_test::Settle();
  EXPECT_GT(RedPixels(Line(), LeftHalf(Line())), 5) << "a moved cursor leaves the marks where they are";

  // With everything selected, the typed word replaces the whole text, "zle" included.
  Line()->selectAll();
  Type(Line(), "dobre");
  tk_test::Settle();
  EXPECT_EQ(RedPixels(Line()), 0) << "the marks go with the word";
  EXPECT_EQ(edit.Text(), "dobre");
}

TEST_F(Marks, MarksInAFieldLeaveItsTextSelectionAndUndoAlone) {
  edit.SetMisspellingFinder(finder.Finder());
  edit.SetFocus();
  Type(Line(), "ab zle");
  // Selects "ab", which lies outside the marked word at 3, so a selection disturbed by marking
  // shows up in the next check.
  Line()->setSelection(0, 2);
  edit.FindMisspellingsAgain();
  EXPECT_EQ(Line()->selectedText(), "ab");
  EXPECT_EQ(edit.Text(), "ab zle");
  // A single undo must empty the field. Had marking added a step of its own or split the typing,
  // some text would be left.
  QTest::keyClick(Line(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "") << "undo takes back what was typed: the marks kept its history";
  QTest::keyClick(Line(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(edit.Text(), "ab zle");
}

TEST_F(Marks, MarksInAFieldComeBackOnceAnInputMethodHasComposedItsText) {
  edit.SetMisspellingFinder(finder.Finder());
  edit.SetFocus();
  Type(Line(), "zle ");
  tk_test::Settle();
  ASSERT_GT(RedPixels(Line()), 5);

  QInputMethodEvent composing(QStringLiteral("z"), {});
  QApplication::sendEvent(Line(), &composing);
  // An event without composing text ends the composition, and its commit string puts the finished
  // letter in place of the "z" shown so far.
  QInputMethodEvent committed;
  committed.setCommitString(QString::fromUtf8("ż"));
  QApplication::sendEvent(Line(), &committed);
  tk_test::Settle();
  EXPECT_EQ(edit.Text(), tk::Ansi("zle ż"));
  EXPECT_GT(RedPixels(Line()), 5) << "the word is still marked after the input method's own formats";
}

}  // namespace
