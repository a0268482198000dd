// Spelling in the editor on the real widgets with Debian's Polish
// dictionary: misspelled words underlined as the author types, the
// right-click menu's suggestions, "Dodaj do słownika", the switch, and the
// editor without a dictionary.

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "bytes.h"
#include "editor_fixture.h"
#include "misspelling_marks.h"
#include "model/story.h"
#include "pop_up_menus.h"
#include "spelling/personal_word_list.h"
#include "spelling/speller.h"
#include "spelling/speller_loading.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

using tk_test::Choose;
using tk_test::IndexOf;
using tk_test::Listing;
using tk_test::MenuEntry;
using tk_test::OpenMenu;
using tk_test::RedPixels;

const QString kAddWord = QString::fromUtf8("Dodaj do słownika");
const QString kSwitch = QString::fromUtf8("Sprawdzaj pisownię");
const QString kUnavailable = QString::fromUtf8("Sprawdzanie pisowni niedostępne");

QWidget* WidgetOf(const tk::Control& control) { return tk::testing::Widget(control); }

// The middle of the character at the position of a control's text (Text()
// and the document agree while the text has no line break).
QPoint PointAt(const tk::Control& control, int position) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(WidgetOf(control))) {
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QRect before = box->cursorRect(cursor);
    cursor.setPosition(position + 1);
    // cursorRect is in the viewport's coordinates, so the point is mapped to the box itself. With
    // the caret at x 40 before the character and 48 after it, the middle is 44.
    return box->viewport()->mapTo(box, QPoint((before.x() + box->cursorRect(cursor).x()) / 2, before.center().y()));
  }
  auto* line = static_cast<QLineEdit*>(WidgetOf(control));
  const QString text = line->text();
  const QFontMetrics metrics(line->font());
  const int cursorX = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  // The text cursor serves as the reference, which also allows for text that has scrolled. With
  // characters 8 pixels wide, the cursor at x 85 after 10 of them and position 7 wanted, this
  // gives 85 - 80 + 56 + 4 = 65. The position must be that of an existing character, since
  // text.at() takes no other.
  const int x = cursorX - metrics.horizontalAdvance(text.left(line->cursorPosition())) +
                metrics.horizontalAdvance(text.left(position)) + metrics.horizontalAdvance(text.at(position)) / 2;
  return {x + 2, line->height() / 2};
}

class Spelling : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Copied into a string because setenv may invalidate the pointer from getenv. When the
    // variable is not set, dataHome_ stays empty, and TearDown then unsets it instead of restoring
    // a value.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME")) dataHome_ = dataHome;
    // Has to come before StartWith, which asks for the personal word list's path, so that the
    // tests' words go to the scratch folder and not to the user's own list.
    ASSERT_EQ(::setenv("XDG_DATA_HOME", (folder() + "/data").c_str(), 1), 0);
    StartWith(spelling::PolishDictionary());
    ASSERT_TRUE(tk_test::ActiveNow(editor()));
  }
  void TearDown() override {
    if (dataHome_)
      ::setenv("XDG_DATA_HOME", dataHome_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EditorTest::TearDown();
  }
  // Loading runs in the background, so the wait keeps a test from typing before the speller is
  // ready. A second call stands for a new run of the program, with the dictionary and the word
  // list read again. Missing dictionary files must also end in Loaded(), as the test without a
  // dictionary relies on it.
  static void StartWith(const spelling::DictionaryFiles& dictionary) {
    editor().Spelling.Start(spelling::LoadInBackground(dictionary, spelling::PersonalWordListPath()));
    ASSERT_TRUE(tk_test::WaitFor([] { return editor().Spelling.Loaded(); }, "the dictionary to be read"));
  }
  // Spelled out by hand, so that reading it also checks where under XDG_DATA_HOME the program
  // keeps the list.
  std::string ListPath() const { return folder() + "/data/talevorn/personal-words.txt"; }
  std::optional<std::string> dataHome_;
  // The right-click menu on the character at the position of the control's text.
  static std::vector<MenuEntry> MenuAt(const tk::Control& control, int position,
                                       const std::function<void(QMenu&)>& act = {}) {
    return OpenMenu(WidgetOf(control), PointAt(control, position), act);
  }
};

struct FieldCase {
  const char* name;
  const char* field;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class ACheckedField : public Spelling, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ACheckedField, UnderlinesAMisspelledPolishWordAndTakesASuggestionAsTyped) {
  tk::Control& field = Control(GetParam().field);
  field.SetFocus();
  Type(field, "Kot i zolw");
  tk_test::Settle();
  EXPECT_GT(RedPixels(WidgetOf(field)), 5) << "\"zolw\" is underlined as it is typed";

  // Position 7 is the "o" of "zolw", which starts at 6 in "Kot i zolw".
  const auto entries = MenuAt(field, 7, [](QMenu& menu) { Choose(menu, QString::fromUtf8("żółw")); });
  const int suggestion = IndexOf(entries, QString::fromUtf8("żółw"));
  // IndexOf gives -1 for a missing entry, so the suggestion must first be shown to exist. The
  // comparisons after it then fix the order: suggestion, adding the word, the field's own entries.
  EXPECT_GE(suggestion, 0) << Listing(entries);
  EXPECT_GT(IndexOf(entries, kAddWord), suggestion) << Listing(entries);
  EXPECT_GT(IndexOf(entries, QStringLiteral("Wklej")), IndexOf(entries, kAddWord)) << "the field's own menu follows:\n"
                                                                                   << Listing(entries);
  EXPECT_EQ(TextOf(GetParam().field), tk::Ansi("Kot i żółw"));
  tk_test::Settle();
  EXPECT_EQ(RedPixels(WidgetOf(field)), 0) << "the word is right now";

  // A single Ctrl+Z has to bring back the whole old word, so the replacement must be one undo
  // step.
  PressKey(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(TextOf(GetParam().field), "Kot i zolw") << "a suggestion is undone as typing is";
}

INSTANTIATE_TEST_SUITE_P(Spelling, ACheckedField,
                         ::testing::Values(FieldCase{"EventText", "Memo1"}, FieldCase{"FirstCaption", "Edit1"},
                                           FieldCase{"SixthCaption", "Edit32"}, FieldCase{"LastCaption", "Edit34"},
                                           FieldCase{"Title", "Edit50"}, FieldCase{"Author", "Edit31"}),
                         RowName());

class ANumberField : public Spelling, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(ANumberField, IsNeverChecked) {
  tk::Edit& field = Field(GetParam().field);
  // Edit51 holds "1" after the reset, so the field is emptied to give each row the same text.
  field.SetText("");
  field.SetFocus();
  Type(field, "xqzw");
  tk_test::Settle();
  EXPECT_EQ(RedPixels(WidgetOf(field)), 0);
  const auto entries = MenuAt(field, 1);
  EXPECT_EQ(IndexOf(entries, kSwitch), -1) << Listing(entries);
  EXPECT_EQ(IndexOf(entries, kAddWord), -1) << Listing(entries);
  // Finding the field's own entry shows that a menu was really listed, so the two -1 results above
  // do not come from an empty one.
  EXPECT_GE(IndexOf(entries, QStringLiteral("Wklej")), 0) << Listing(entries);
}

INSTANTIATE_TEST_SUITE_P(Spelling, ANumberField,
                         ::testing::Values(FieldCase{"EventNumber", "Edit51"}, FieldCase{"FirstTrueEvent", "Edit6"},
                                           FieldCase{"FalseEvent", "Edit29"},
                                           FieldCase{"SeventhRowsCondition", "Edit41"},
                                           FieldCase{"LastTarget", "Edit49"}),
                         RowName());

TEST_F(Spelling, ASuggestionIsCommittedWithThePageLikeTypedText) {
  Type(editor().Memo1, "Ksiazka czeka");
  MenuAt(editor().Memo1, 2, [](QMenu& menu) { Choose(menu, QString::fromUtf8("Książka")); });
  // Leaving page 1 is what writes Memo1's text into event 1, where the next line looks for it.
  GoTo(2);
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Książka czeka"));
}

TEST_F(Spelling, AWordAddedToTheDictionaryIsRightFromThenOnAndInTheNextRun) {
  Type(editor().Edit50, "Talevornia");
  tk_test::Settle();
  ASSERT_GT(RedPixels(WidgetOf(editor().Edit50)), 5);
  Type(editor().Memo1, "W Talevornii");
  // Position 3 lies inside "Talevornia", the field's only word.
  MenuAt(editor().Edit50, 3, [](QMenu& menu) { Choose(menu, kAddWord); });
  tk_test::Settle();
  EXPECT_EQ(RedPixels(WidgetOf(editor().Edit50)), 0);
  // The list is plain text with one word to a line, and it is already written when the menu has
  // closed.
  EXPECT_EQ(ReadBytes(ListPath()), "Talevornia\n") << "under the test's own XDG_DATA_HOME";
  ExpectNoBox();

  StartWith(spelling::PolishDictionary());  // as the next run does
  Retype(editor().Edit31, "Talevornia i zolw");
  tk_test::Settle();
  const QWidget* author = WidgetOf(editor().Edit31);
  // The left quarter of the field is taken to show only the added word, so red there would be that
  // word's. The whole field must still have red, from "zolw".
  EXPECT_EQ(RedPixels(WidgetOf(editor().Edit31), QRect(0, 0, author->width() / 4, author->height())), 0)
      << "the added word, read back from the list";
  EXPECT_GT(RedPixels(WidgetOf(editor().Edit31)), 5) << "\"zolw\" still is not";
}

TEST_F(Spelling, AWordThatCannotBeSavedIsShownAsAFailureAndStillCountsForThisRun) {
  // A plain file now has the name of the data folder, so no folder can be made below it and saving
  // the word fails.
  WriteBytes(folder() + "/data", "a file where the folder should be");
  StartWith(spelling::PolishDictionary());
  Type(editor().Edit1, "Talevornia");
  MenuAt(editor().Edit1, 3, [](QMenu& menu) { Choose(menu, kAddWord); });
  // ShownError also fails the test unless exactly one box was shown and it was an error.
  EXPECT_FALSE(ShownError().empty());
  tk_test::Settle();
  EXPECT_EQ(RedPixels(WidgetOf(editor().Edit1)), 0);
}

TEST_F(Spelling, TheSwitchTurnsCheckingOffAndOnForEveryField) {
  Type(editor().Memo1, "zolw");
  Type(editor().Edit1, "zolw");
  tk_test::Settle();
  ASSERT_GT(RedPixels(WidgetOf(editor().Memo1)), 5);

  auto entries = MenuAt(editor().Memo1, 1, [](QMenu& menu) { Choose(menu, kSwitch); });
  // Asserted because the index is used as a subscript next, and -1 cast to size_t would be far out
  // of range.
  ASSERT_GE(IndexOf(entries, kSwitch), 0) << Listing(entries);
  // The entries describe the menu as it opened, so the switch reads as checked although this same
  // call has just turned it off.
  EXPECT_TRUE(entries[static_cast<std::size_t>(IndexOf(entries, kSwitch))].checked);
  tk_test::Settle();
  EXPECT_EQ(RedPixels(WidgetOf(editor().Memo1)), 0);
  EXPECT_EQ(RedPixels(WidgetOf(editor().Edit1)), 0);
  EXPECT_FALSE(editor().Spelling.On());

  // Turned off from Memo1 and on again from Edit1, which shows that the fields share one setting.
  entries = MenuAt(editor().Edit1, 1, [](QMenu& menu) { Choose(menu, kSwitch); });
  EXPECT_EQ(IndexOf(entries, kAddWord), -1) << "no suggestions while off:\n" << Listing(entries);
  EXPECT_FALSE(entries[static_cast<std::size_t>(IndexOf(entries, kSwitch))].checked);
  tk_test::Settle();
  // Nothing has been typed since, so the marks must come from checking the text already in the
  // fields.
  EXPECT_GT(RedPixels(WidgetOf(editor().Memo1)), 5);
  EXPECT_GT(RedPixels(WidgetOf(editor().Edit1)), 5);
}

TEST_F(Spelling, WithoutTheDictionaryTheEditorWorksAsBeforeAndTheMenuSaysSoOnce) {
  // The scratch folder has neither of these files, so the load finds no dictionary.
  StartWith({folder() + "/pl_PL.aff", folder() + "/pl_PL.dic"});
  Type(editor().Memo1, "zolw");
  Type(editor().Edit1, "xqzw");
  tk_test::Settle();
  EXPECT_EQ(RedPixels(WidgetOf(editor().Memo1)), 0);
  EXPECT_EQ(RedPixels(WidgetOf(editor().Edit1)), 0);

  for (const tk::Control* control :
       {static_cast<tk::Control*>(&editor().Memo1), static_cast<tk::Control*>(&editor().Edit1)}) {
    const auto entries = MenuAt(*control, 1);
    // Guards the subscripts below: the note, its separator and at least one entry of the field's
    // own menu.
    ASSERT_GE(entries.size(), 3u) << Listing(entries);
    EXPECT_EQ(entries[0].text, kUnavailable) << Listing(entries);
    EXPECT_FALSE(entries[0].enabled);
    EXPECT_TRUE(entries[1].separator) << Listing(entries);
    int notes = 0;
    for (const MenuEntry& entry : entries) notes += entry.text == kUnavailable ? 1 : 0;
    // The first entry is known to be the note, so a count of 1 means that it is not repeated
    // further down.
    EXPECT_EQ(notes, 1) << Listing(entries);
    EXPECT_EQ(IndexOf(entries, kSwitch), -1) << Listing(entries);
  }
  // Going away commits page 1 and coming back loads it, so the texts checked below have been
  // through the story.
  GoTo(2);
  GoTo(1);
  EXPECT_EQ(TextOf("Memo1"), "zolw");
  EXPECT_EQ(TextOf("Edit1"), "xqzw");
  ExpectNoBox();
}

}  // namespace
}  // namespace talevorn::testing
