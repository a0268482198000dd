// The right-click menus of the text box and the field with the entries a
// window adds: where they stand, what choosing them does, and a word
// replaced as typing would replace it.

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "pop_up_menus.h"
#include "toolkit/context_menu.h"
#include "toolkit/controls.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using tk_test::Choose;
using tk_test::IndexOf;
using tk_test::Listing;
using tk_test::OpenMenu;

// A text box and a field on one active form, with helpers that turn a character's position into
// the point to right-click. The form is declared before the controls because they take it in their
// constructors.
class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    memo.SetFont("MS Sans Serif", 13);
    ASSERT_TRUE(tk_test::ShowActive(form.form));
    // Discards boxes recorded earlier, so that a test counts only its own.
    tk::testing::TakeShownBoxes();
  }
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(tk::testing::Widget(memo)); }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(tk::testing::Widget(edit)); }
  // The middle of the character at the position of the box's document.
  QPoint InBox(int position) const {
    // A separate cursor on the same document: measuring with it leaves the box's own text cursor
    // and selection where they are.
    QTextCursor cursor(Box()->document());
    cursor.setPosition(position);
    const QRect before = Box()->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = Box()->cursorRect(cursor);
    // cursorRect answers in the viewport's coordinates, while the menu is opened on the box
    // itself, hence the mapping. With edges at x = 20 and x = 26 the point lies at 23. Both
    // positions must be on one line, so the last character before a line break works but the break
    // itself does not.
    return Box()->viewport()->mapTo(Box(), QPoint((before.x() + after.x()) / 2, before.center().y()));
  }
  // Finds the character from the text cursor's rectangle, the one place the field reports. Taking
  // off the width of the text before the cursor gives where the text starts, even if it is
  // scrolled; adding the width up to the position and half the character gives its middle. For
  // position 7 of "jeden dwa trzy" that is the width of "jeden d" and half of "w". The position
  // must be below the text's length, as the character there is read.
  QPoint InLine(int position) const {
    const QString text = Line()->text();
    const QFontMetrics metrics(Line()->font());
    const int x = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() -
                  metrics.horizontalAdvance(text.left(Line()->cursorPosition())) +
                  metrics.horizontalAdvance(text.left(position)) + metrics.horizontalAdvance(text.at(position)) / 2;
    return {x + 2, Line()->height() / 2};
  }

  tk_test::CountingForm form{"FormMenus", 400, 260};
  tk::Memo memo{form.form, "Memo1", 16, 16, 361, 137};
  tk::Edit edit{form.form, "Edit1", 16, 200, 361, 24};
};

TEST_F(Menus, AWindowsEntriesStandAboveTheControlsOwnInGroups) {
  int chosen = 0;
  std::vector<bool> checks;
  memo.AddContextMenuExtender([&](tk::ContextMenu& menu) {
    menu.AddAction(tk::Ansi("Pierwsza"), [&] { ++chosen; });
    menu.AddNote(tk::Ansi("Tylko do czytania"));
  });
  memo.AddContextMenuExtender([&](tk::ContextMenu& menu) {
    menu.AddCheck(tk::Ansi("Przełącznik"), true, [&](bool on) { checks.push_back(on); });
  });
  memo.AddContextMenuExtender([](tk::ContextMenu&) {});

  const auto entries = OpenMenu(Box(), QPoint(30, 20), [](QMenu& menu) { Choose(menu, QStringLiteral("Pierwsza")); });
  const std::string listing = Listing(entries);
  // Two entries, a line, the tick entry and a second line make five, so six means that at least
  // one of the box's own entries follows.
  ASSERT_GE(entries.size(), 6u) << listing;
  EXPECT_EQ(entries[0].text, QStringLiteral("Pierwsza")) << listing;
  EXPECT_EQ(entries[1].text, QStringLiteral("Tylko do czytania")) << listing;
  EXPECT_FALSE(entries[1].enabled) << "a note cannot be chosen";
  EXPECT_TRUE(entries[2].separator) << listing;
  EXPECT_EQ(entries[3].text, QString::fromUtf8("Przełącznik")) << listing;
  EXPECT_TRUE(entries[3].checkable && entries[3].checked) << listing;
  EXPECT_TRUE(entries[4].separator) << "an extender that adds nothing adds no line either:\n" << listing;
  EXPECT_GT(IndexOf(entries, QStringLiteral("Wklej")), 4) << "the box's own Polish menu follows:\n" << listing;
  EXPECT_EQ(chosen, 1);

  OpenMenu(Box(), QPoint(30, 20), [](QMenu& menu) { Choose(menu, QString::fromUtf8("Przełącznik")); });
  // The entry was added ticked, so choosing it passes false. The first menu chose another entry
  // and left this list empty.
  EXPECT_EQ(checks, std::vector<bool>{false}) << "the handler gets the state the choice gave";
}

TEST_F(Menus, TheFieldsMenuTakesEntriesTooAndAFailingEntryShowsItsError) {
  edit.AddContextMenuExtender(
      [](tk::ContextMenu& menu) { menu.AddAction("Zepsuta", [] { throw std::runtime_error("Nie tym razem"); }); });
  const auto entries = OpenMenu(Line(), QPoint(10, 10), [](QMenu& menu) { Choose(menu, QStringLiteral("Zepsuta")); });
  EXPECT_EQ(IndexOf(entries, QStringLiteral("Zepsuta")), 0) << Listing(entries);
  // Place 0 is the added entry and place 1 is left for the line after it, so the field's own
  // entries start at 2 or later.
  EXPECT_GT(IndexOf(entries, QStringLiteral("Wklej")), 1) << Listing(entries);
  // The exception does not come out of OpenMenu. It ends as one recorded box, its text given a
  // full stop.
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().text, "Nie tym razem.");
}

struct PositionCase {
  const char* name;
  std::string text;
  int clicked;  // the character clicked, as a position in Text()
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the raw
// bytes of the case.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class AClickedCharacter : public Menus, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(AClickedCharacter, IsThePositionInTheTextWithItsLineBreaks) {
  const PositionCase& c = GetParam();
  memo.SetText(c.text);
  // No position is negative, so -1 at the end would show that the extender never ran.
  int position = -1;
  memo.AddContextMenuExtender([&position](tk::ContextMenu& menu) { position = menu.Position(); });
  // The document has one character for each "\r\n" of Text().
  int inDocument = c.clicked;
  // Takes one off for each line break that lies wholly before the clicked character. In
  // "a\r\nb\r\nmysz" the 8 stands for "s"; the breaks at 1 and 4 bring it to 6, where the document
  // has that "s".
  for (int i = 0; i + 1 < c.clicked; ++i) {
    if (c.text.compare(static_cast<std::size_t>(i), 2, "\r\n") == 0) --inDocument;
  }
  OpenMenu(Box(), InBox(inDocument));
  // A click on a character's right half puts the position after it.
  EXPECT_TRUE(position == c.clicked || position == c.clicked + 1) << "at " << position << " for " << c.clicked;
}

INSTANTIATE_TEST_SUITE_P(Menus, AClickedCharacter,
                         ::testing::Values(PositionCase{"FirstLine", "kot pies", 5},
                                           PositionCase{"SecondLine", "kot\r\npies", 6},
                                           PositionCase{"ThirdLine", "a\r\nb\r\nmysz", 8}),
                         tk_test::RowName());

TEST_F(Menus, TheMenuKeyAsksAtTheTextCursor) {
  memo.SetText("raz\r\ndwa");
  int position = -1;
  memo.AddContextMenuExtender([&position](tk::ContextMenu& menu) { position = menu.Position(); });
  memo.SetFocus();
  QTest::keyClick(Box(), Qt::Key_End, Qt::ControlModifier);
  OpenMenu(Box(), QPoint(), {}, true);
  // Ctrl+End stands after all 3 + 2 + 3 characters of Text(). Counted in the document, where the
  // break is one character, it would be 7.
  EXPECT_EQ(position, 8);
}

TEST_F(Menus, AWordReplacedInTheBoxIsOneStepToUndo) {
  // The second replacement below depends on this: a box that does not take returns turns the line
  // break into a blank.
  memo.SetWantReturns(false);
  memo.SetText("raz\r\ndwa trzi\r\ncztery");
  memo.SetFocus();
  // The place is a start and a length in Text(), where a line break counts as two: "raz\r\n" fills
  // 0 to 4 and "dwa " 5 to 8, so "trzi" starts at 9.
  memo.ReplaceAsTyped({9, 4}, "trzy");
  EXPECT_EQ(memo.Text(), "raz\r\ndwa trzy\r\ncztery");
  memo.ReplaceAsTyped({0, 3}, "jeden\r\n");
  EXPECT_EQ(memo.Text(), "jeden \r\ndwa trzy\r\ncztery") << "a line break goes in as typing lets it: a blank";
  // Two replacements were made, so two undo steps must lead back to the first text.
  QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(memo.Text(), "raz\r\ndwa trzi\r\ncztery");
}

TEST_F(Menus, AWordReplacedInTheFieldIsOneStepToUndo) {
  edit.SetText("ab zle cd");
  edit.SetFocus();
  edit.ReplaceAsTyped({3, 3}, tk::Ansi("źle"));
  EXPECT_EQ(edit.Text(), tk::Ansi("ab źle cd"));
  // If removing the old word and putting in the new one were separate steps, a single undo would
  // leave the field without either word.
  QTest::keyClick(Line(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "ab zle cd");
}

TEST_F(Menus, AWordReplacedInTheFieldKeepsToTheTypingLimit) {
  edit.SetText("ab");
  edit.SetMaxTyped(4);
  // The whole text is replaced, so its two characters no longer count towards the limit and four
  // of the six new ones fit.
  edit.ReplaceAsTyped({0, 2}, "abcdef");
  EXPECT_EQ(edit.Text(), "abcd");
}

TEST_F(Menus, ARightClickOnAFieldsWordGivesThatWordsPlace) {
  edit.SetText("jeden dwa trzy");
  int position = -1;
  edit.AddContextMenuExtender([&position](tk::ContextMenu& menu) { position = menu.Position(); });
  // Character 7 is the "w" in "dwa". The point is near its middle, so the position may fall on
  // either side of it, 7 or 8.
  OpenMenu(Line(), InLine(7));
  EXPECT_TRUE(position == 7 || position == 8) << position;
}

}  // namespace
