// Replace in "Przegląd historii", driven as a user does: Ctrl+H, a find, the
// replacement and Enter write exactly the replaced texts into the saved
// project and one Ctrl+Z brings the file back byte for byte; where it looks
// and how it matches follow the boxes; a match unticked stays, "Zamień"
// takes only the selected one, and a replacement the story files cannot
// carry changes nothing and says why.

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "bytes.h"
#include "editor/editor_window.h"
#include "help/help_window.h"
#include "model/story.h"
#include "overview/overview_window.h"
#include "player/player_window.h"
#include "program_windows_suite.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "shell/program_windows.h"
#include "story_builder.h"
#include "story_snapshot.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "user_driver.h"

namespace talevorn {
namespace {

using tk_test::Click;
using tk_test::PressKey;
using tk_test::Type;

// Columns in the order the list shows them; the event's column also carries the row's tick box,
// which is why the tick helpers ask for it.
enum MatchColumn { kMatchEvent, kMatchField, kMatchBefore, kMatchAfter };

std::string MatchText(int row, int column) {
  return tk::Utf8(tk::testing::ListText(Form4->ListView2, row, column));
}

// The tick is read from the model's check state, so it answers for a row even when that row is
// scrolled out of sight.
bool Ticked(int row) {
  const auto* list = static_cast<QAbstractItemView*>(tk::testing::Widget(Form4->ListView2));
  return list->model()->index(row, kMatchEvent).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

std::string Counts() { return tk::Utf8(Form4->Label5.Caption()); }

// A click on the tick box of the row, where the list's style draws it.
void ClickTheTick(int row) {
  auto* list = static_cast<QAbstractItemView*>(tk::testing::Widget(Form4->ListView2));
  const QModelIndex index = list->model()->index(row, kMatchEvent);
  QStyleOptionViewItem option;
  // The style needs the widget's state, the row's rectangle, the check feature and the text to
  // place the indicator as the list would. The rectangle is in viewport coordinates, so the click
  // goes to the viewport and not to the list itself.
  option.initFrom(list);
  option.rect = list->visualRect(index);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  option.text = index.data().toString();
  const QRect tick = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, tick.center());
  tk_test::Settle();
}

// "Zamek" with a capital in the first text, a caption, the title and the
// author; in small letters and inside longer words elsewhere.
testing::StorySpec CastleStory(const char* text = "Zamek stoi. Zamkowy zamek śpi.", const char* title = "Zamek",
                               const char* author = "Pan Zamek", const char* caption = "Zamek") {
  // An exact "Zamek" stands four times: at the start of event 1's text, in its second caption, in
  // the title and in the author. The small "zamek" in that text is a fifth once case is ignored;
  // "Zamkowy" answers just to a shorter find such as "Zam".
  return {.events = {{1, text, {{"Do zamku", 0, 0, 0, 0, 2}, {caption, 0, 0, 0, 0, 2}}},
                     {2, "Brama zamku. Żółw śpi.", {{"Wróć", 0, 0, 0, 0, 1}}}},
          .title = title,
          .author = author};
}

class ReplaceTest : public testing::ProgramWindowsSuite {
 protected:
  // The windows may still hold what an earlier test left, so the find, the replacement and the
  // seven boxes are put into a known state, and stale dialog answers and messages dropped, before
  // a story is opened. The dialog's answer has to be queued before the click that opens the
  // dialog.
  void SetUp() override {
    Form4->Hide();
    Form4->Edit1.SetText("");
    Form4->Edit2.SetText("");
    for (tk::CheckBox* box : {&Form4->CheckBox1, &Form4->CheckBox2, &Form4->CheckBox3, &Form4->CheckBox4,
                              &Form4->CheckBox5}) {
      box->SetChecked(true);
    }
    Form4->CheckBox6.SetChecked(false);
    Form4->CheckBox7.SetChecked(false);
    ASSERT_TRUE(tk_test::BroughtForward(*Form1));
    tk::testing::ClearDialogAnswers();
    tk::testing::TakeShownBoxes();
    testing::WriteProject(story_, CastleStory());
    tk::testing::AnswerNextDialog(story_, 1);
    Click(Form1->Button2);
    ASSERT_TRUE(tk::testing::TakeShownBoxes().empty());
  }

  void TearDown() override { Form4->Hide(); }

  // Ctrl+H in the editor's text, and the find typed.
  static void Find(const char* find) {
    // A failed ASSERT here ends the helper but not the test that called it, so the test's own
    // checks still run after it.
    PressKey(Form1->Memo1, Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(Form4->Visible());
    ASSERT_TRUE(tk_test::ActiveNow(*Form4));
    ASSERT_TRUE(Form4->Edit1.Focused()) << "Ctrl+H leaves the focus in the find";
    Type(Form4->Edit1, find);
  }

  static void BackInTheEditor() {
    Form1->BringToFront();
    ASSERT_TRUE(tk_test::ActiveNow(*Form1));
  }

  // Ctrl+S in the editor: the project saved again into its file.
  void SaveAgain() {
    BackInTheEditor();
    PressKey(Form1->Memo1, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(tk::testing::TakeShownBoxes().empty());
  }

  testing::ScratchFolder folder_;
  // Built from folder_, so it must be declared after it: members are initialised in the order of
  // declaration.
  const std::string story_ = folder_ / "zamek.prj";
};

TEST_F(ReplaceTest, CtrlHFindReplaceEnterSavesTheReplacedTextsAndOneCtrlZTheFileAsItWas) {
  const std::string before = testing::ReadBytes(story_);
  Find("Zamek");
  ASSERT_EQ(Form4->ListView2.RowCount(), 4);
  EXPECT_EQ(Counts(), "Miejsc: 4, do zamiany: 4");
  EXPECT_EQ(MatchText(0, kMatchEvent), "1");
  EXPECT_EQ(MatchText(0, kMatchField), "tekst");
  EXPECT_EQ(MatchText(0, kMatchBefore), "Zamek stoi. Zamkowy zamek śpi.");
  EXPECT_EQ(tk::testing::ListMarks(Form4->ListView2, 0, kMatchBefore), (std::vector<tk::TextMark>{{0, 5}}));
  EXPECT_EQ(MatchText(1, kMatchField), "opcja 2");
  EXPECT_EQ(MatchText(2, kMatchField), "tytuł");
  EXPECT_EQ(MatchText(3, kMatchField), "autor");
  EXPECT_EQ(MatchText(3, kMatchBefore), "Pan Zamek");
  for (int row = 0; row < 4; ++row) EXPECT_TRUE(Ticked(row)) << "row " << row;

  PressKey(Form4->Edit1, Qt::Key_Tab);
  ASSERT_TRUE(Form4->Edit2.Focused());
  Type(Form4->Edit2, "Gród");
  EXPECT_EQ(MatchText(3, kMatchAfter), "Pan Gród") << "the preview follows the replacement as typed";
  // Marks are a start and a length in characters, not in UTF-8 bytes: "Pan " takes four, so the
  // word starts at 4, and "Gród" is 4 long though its "ó" takes two bytes in UTF-8.
  EXPECT_EQ(tk::testing::ListMarks(Form4->ListView2, 3, kMatchAfter), (std::vector<tk::TextMark>{{4, 4}}));
  PressKey(Form4->Edit2, Qt::Key_Return);
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
  // The find is still "Zamek", and the "Zamkowy" and small "zamek" left in the text do not match
  // it exactly, so nothing is left to list.
  EXPECT_EQ(Form4->ListView2.RowCount(), 0) << "the preview follows the story";
  EXPECT_EQ(Counts(), "Miejsc: 0, do zamiany: 0");
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), "Gród stoi. Zamkowy zamek śpi.") << "the page shown again";
  EXPECT_EQ(tk::Utf8(Form1->Edit50.Text()), "Gród");

  SaveAgain();
  const std::string expected = folder_ / "oczekiwany.prj";
  // The expected project is written apart from the editor, from the same story with four strings
  // changed, so equal files show that nothing else moved.
  testing::WriteProject(expected, CastleStory("Gród stoi. Zamkowy zamek śpi.", "Gród", "Pan Gród", "Gród"));
  EXPECT_EQ(testing::ReadBytes(story_), testing::ReadBytes(expected));

  PressKey(Form1->Memo1, Qt::Key_Z, Qt::ControlModifier);
  SaveAgain();
  EXPECT_EQ(testing::ReadBytes(story_), before) << "one Ctrl+Z takes the whole replace back";
  PressKey(Form1->Memo1, Qt::Key_Y, Qt::ControlModifier);
  SaveAgain();
  EXPECT_EQ(testing::ReadBytes(story_), testing::ReadBytes(expected)) << "one Ctrl+Y does it again";
}

TEST_F(ReplaceTest, AMatchUntickedStaysAndZamienTakesOnlyTheSelectedOne) {
  Find("Zamek");
  Type(Form4->Edit2, "Gród");
  Form4->ListView2.SetFocus();
  // The keys go from row 0 to row 1, the caption, where Space clears the tick; the next Down
  // reaches row 2, the title, which is what Button4 then takes.
  PressKey(Form4->ListView2, Qt::Key_Down);
  PressKey(Form4->ListView2, Qt::Key_Space);
  EXPECT_FALSE(Ticked(1));
  EXPECT_TRUE(Ticked(0));
  EXPECT_EQ(Counts(), "Miejsc: 4, do zamiany: 3");
  PressKey(Form4->ListView2, Qt::Key_Down);
  Click(Form4->Button4);
  EXPECT_EQ(tk::Utf8(Form1->Edit50.Text()), "Gród") << "the selected match, the title, replaced";
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Zamek stoi. Zamkowy zamek śpi.")) << "no other";
  // Three matches are left and all three are ticked: the replace lists the matches anew, and the
  // tick cleared before does not carry over. That is why the caption is unticked a second time
  // below.
  EXPECT_EQ(Counts(), "Miejsc: 3, do zamiany: 3");

  PressKey(Form4->ListView2, Qt::Key_Down);
  PressKey(Form4->ListView2, Qt::Key_Space);
  ASSERT_EQ(MatchText(1, kMatchField), "opcja 2");
  ASSERT_FALSE(Ticked(1));
  Click(Form4->Button5);
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Gród stoi. Zamkowy zamek śpi."));
  EXPECT_EQ(EventTexts(1, 2), "Zamek") << "the unticked caption stays";
  EXPECT_EQ(tk::Utf8(Form1->Edit31.Text()), "Pan Gród");
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());

  // Each replace is a step of its own, undone in the overview too.
  PressKey(Form4->ListView2, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Zamek stoi. Zamkowy zamek śpi."));
  EXPECT_EQ(tk::Utf8(Form1->Edit31.Text()), "Pan Zamek");
  // One Ctrl+Z undoes the text and the author, replaced together by Button5; the title came from
  // the earlier Button4 step and would need another undo.
  EXPECT_EQ(tk::Utf8(Form1->Edit50.Text()), "Gród") << "the step before stays";
}

TEST_F(ReplaceTest, AClickOnATickClearsItAndAnotherTicksItAgain) {
  Find("Zamek");
  ClickTheTick(2);
  EXPECT_FALSE(Ticked(2));
  EXPECT_EQ(Counts(), "Miejsc: 4, do zamiany: 3");
  ClickTheTick(2);
  EXPECT_TRUE(Ticked(2));
  EXPECT_EQ(Counts(), "Miejsc: 4, do zamiany: 4");
}

TEST_F(ReplaceTest, AReplacementTheStoryFilesCannotCarryChangesNothingAndSaysSo) {
  Find("Zamek");
  const testing::StorySnapshot before = testing::StorySnapshot::Take();
  const std::size_t steps = windows_->Document().Steps().Done();
  // The arrow has no place in Windows-1250, so the whole replacement is refused, although its
  // first four letters could be written.
  Type(Form4->Edit2, "Gród→");
  PressKey(Form4->Edit2, Qt::Key_Return);
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1U);
  EXPECT_EQ(tk::Utf8(boxes[0].text),
            "Tekst zamiany ma znak, którego pliki historii nie przeniosą (koniec wiersza albo znak spoza "
            "Windows-1250)");
  EXPECT_TRUE(testing::StorySnapshot::Take() == before);
  EXPECT_EQ(tk::Utf8(Form1->Edit50.Text()), "Zamek");
  EXPECT_EQ(Form4->ListView2.RowCount(), 4) << "every match still listed";
  EXPECT_EQ(windows_->Document().Steps().Done(), steps) << "no step recorded";
}

TEST_F(ReplaceTest, AFindWithACharacterNoStoryTextHoldsMatchesNothing) {
  // Turned into Windows-1250 the arrow could become a question mark and match both of those in
  // this text, so the expected count of 0 tells the two apart.
  testing::WriteProject(story_, CastleStory("Co? Gdzie?"));
  tk::testing::AnswerNextDialog(story_, 1);
  Click(Form1->Button2);
  Find("→");
  EXPECT_EQ(Form4->ListView2.RowCount(), 0) << "not the question marks it would stand as";
}

struct OptionCase {
  const char* name;
  const char* find;
  // Run after the find is typed, so the list has to follow the box at once, without another key in
  // the find.
  std::function<void()> boxes;  // clicks on the boxes, as the user does
  int matches;
  friend void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }
};

class ReplaceOptions : public ReplaceTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(ReplaceOptions, FollowWhereItLooksAndHowItMatches) {
  Find(GetParam().find);
  GetParam().boxes();
  EXPECT_EQ(Form4->ListView2.RowCount(), GetParam().matches);
  EXPECT_EQ(Counts(), "Miejsc: " + std::to_string(GetParam().matches) +
                          ", do zamiany: " + std::to_string(GetParam().matches));
}

// Each count follows from CastleStory. Exact "Zamek" gives 4, and leaving out texts or captions
// takes one away; any case adds the small "zamek", 5. "Zam" is in "Zamek" four times and once in
// "Zamkowy", 5, but is nowhere a whole word, 0. "zolw" finds "Żółw" once its letters are folded,
// and then the capital does not stand in the way although CheckBox5 is still ticked.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ReplaceOptions,
    ::testing::Values(OptionCase{"ExactLettersByDefault", "Zamek", [] {}, 4},
                      OptionCase{"AnyCase", "Zamek", [] { Click(Form4->CheckBox5); }, 5},
                      OptionCase{"NotInTexts", "Zamek", [] { Click(Form4->CheckBox1); }, 3},
                      OptionCase{"NotInCaptions", "Zamek", [] { Click(Form4->CheckBox2); }, 3},
                      OptionCase{"NotInTheTitleNorTheAuthor", "Zamek",
                                 [] {
                                   // The title and the author hold one match each, so clearing
                                   // both boxes leaves 4 - 2 = 2.
                                   Click(Form4->CheckBox3);
                                   Click(Form4->CheckBox4);
                                 },
                                 2},
                      OptionCase{"PartOfWords", "Zam", [] {}, 5},
                      OptionCase{"WholeWordsOnly", "Zam", [] { Click(Form4->CheckBox6); }, 0},
                      OptionCase{"PolishLettersAsTyped", "zolw", [] {}, 0},
                      OptionCase{"PolishLettersFolded", "zolw", [] { Click(Form4->CheckBox7); }, 1}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
