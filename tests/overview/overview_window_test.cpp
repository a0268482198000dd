// "Przegląd historii" among the program's windows, driven as a user does:
// opened from the editor by its keys, its list, problem marks and find on a
// small story, the move of the editor to a chosen event, and how it follows
// the story.

#include <QAbstractItemView>
#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "help/help_window.h"
#include "model/story.h"
#include "overview/overview_window.h"
#include "overview_fixture.h"
#include "player/player_window.h"
#include "program_windows_suite.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "shell/program_windows.h"
#include "story_builder.h"
#include "toolkit/list_view.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "user_driver.h"

namespace talevorn {
namespace {

using tk_test::Click;
using tk_test::PressKey;
using tk_test::Retype;
using tk_test::Type;

// The values are the list's column indexes from 0, so their order must stay that of the columns in
// ListView1.
enum Column { kNumber, kText, kCaptions, kTargets, kIncoming, kProblems, kPathLength, kWords };

std::string Cell(int row, int column) { return tk::Utf8(tk::testing::ListText(Form4->ListView1, row, column)); }

std::vector<std::string> ShownEvents() {
  std::vector<std::string> events;
  for (int row = 0; row < Form4->ListView1.RowCount(); ++row) events.push_back(Cell(row, kNumber));
  return events;
}

// The cast is unchecked and holds only while the list is built on a Qt item view.
QAbstractItemView* ListWidget() { return static_cast<QAbstractItemView*>(tk::testing::Widget(Form4->ListView1)); }

class OverviewTest : public testing::ProgramWindowsSuite {
 public:
  // Public because a case of OverviewFollows calls it from a lambda outside the class. The
  // dialog's answer is set before the click, since the click is what brings the dialog up. A
  // failed ASSERT here ends only this helper, not the test that called it.
  static void OpenInTheEditor(const std::string& path) {
    tk::testing::AnswerNextDialog(path, 1);
    Click(Form1->Button2);
    ASSERT_TRUE(tk::testing::TakeShownBoxes().empty());
  }

 protected:
  // Brings the shared windows back to one starting point, then opens the small story through the
  // editor's own button, so that each test begins with event 1 on the page and the overview
  // hidden.
  void SetUp() override {
    Form4->Hide();
    Form3->Hide();
    Form2->Hide();
    // A find left in the field would hide rows from the next test.
    Form4->Edit1.SetText("");
    // Hiding the overview leaves the editor shown, but not always active.
    ASSERT_TRUE(tk_test::BroughtForward(*Form1));
    // An answer nobody used would go to the wrong dialog, and a box not yet taken would fail the
    // check in OpenInTheEditor.
    tk::testing::ClearDialogAnswers();
    tk::testing::TakeShownBoxes();
    testing::WriteProject(story_, testing::OverviewStory());
    OpenInTheEditor(story_);
  }

  void TearDown() override { Form4->Hide(); }

  // Ctrl+F in the editor's text, as the user presses it.
  static void OpenTheOverview() {
    PressKey(Form1->Memo1, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Form4->Visible());
    ASSERT_TRUE(tk_test::ActiveNow(*Form4));
  }

  // Takes the boxes shown so far and gives the text of the only one. With none or several it gives
  // their number, such as "(0 boxes)", so that a failed comparison tells what happened.
  static std::string ShownError() {
    const auto boxes = tk::testing::TakeShownBoxes();
    return boxes.size() == 1 ? tk::Utf8(boxes[0].text) : "(" + std::to_string(boxes.size()) + " boxes)";
  }

  testing::ScratchFolder folder_;
  // Built from folder_, which must stay declared before it.
  const std::string story_ = folder_ / "zamek.prj";
};

// row counts from 0 in the list and number is the event shown there, so row 2 is event 3. PrintTo
// makes a failure name the case.
struct RowCase {
  const char* name;
  int row;
  const char* number, *text, *captions, *targets, *incoming, *problems;
  friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class OverviewRow : public OverviewTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(OverviewRow, ShowsTheEventItsOptionsAndTheCheckersProblems) {
  OpenTheOverview();
  // Four rows, although an option leads to event 5: an event with nothing in it gets no row of its
  // own, only a problem in the row of the event that leads to it.
  ASSERT_EQ(Form4->ListView1.RowCount(), 4);
  const RowCase& c = GetParam();
  EXPECT_EQ(Cell(c.row, kNumber), c.number);
  EXPECT_EQ(Cell(c.row, kText), c.text);
  EXPECT_EQ(Cell(c.row, kCaptions), c.captions);
  EXPECT_EQ(Cell(c.row, kTargets), c.targets);
  EXPECT_EQ(Cell(c.row, kIncoming), c.incoming);
  EXPECT_EQ(Cell(c.row, kProblems), c.problems);
}

// The incoming count takes in every option that points at the event, offered or not: event 3 has 1
// from "Uciekaj", which no play can choose, and is still reported as out of reach. Event 4 has 0
// and gets the other message, that no chain of options leads to it.
INSTANTIATE_TEST_SUITE_P(
    Events, OverviewRow,
    ::testing::Values(
        RowCase{"StartWithAnEmptyTargetAndAnOptionNeverOffered", 0, "1", "Brama zamku",
                "1. Wejdź do środka | 2. Idź do lasu | 3. Uciekaj", "2, 5, 3", "1",
                "opcja 2: prowadzi do zdarzenia 5, które nie ma tekstu ani opcji; opcja 3: nigdy nie będzie "
                "oferowana, bo Fałsz wskazuje to samo zdarzenie"},
        RowCase{"ReachedWithoutProblems", 1, "2", "Dziedziniec. Żółw śpi przy studni.", "1. Wróć", "1", "1", ""},
        RowCase{"LedToOnlyByAnOptionNeverOffered", 2, "3", "Wieża", "", "", "1",
                "żadna gra tu nie dojdzie: każdy ciąg opcji od zdarzenia 1 wymaga zdarzenia, które się nie "
                "wydarzyło, albo wyklucza takie, które już się wydarzyło"},
        RowCase{"LedToByNothing", 3, "4", "Zapomniana komnata", "", "", "0",
                "żaden ciąg opcji nie prowadzi tu od zdarzenia 1"}),
    testing::RowName());

TEST_F(OverviewTest, ShowsEachEventsShortestPlayAndWordsAndTheStorysFigures) {
  OpenTheOverview();
  ASSERT_EQ(Form4->ListView1.RowCount(), 4);
  std::vector<std::string> lengths, words;
  for (int row = 0; row < 4; ++row) {
    lengths.push_back(Cell(row, kPathLength));
    words.push_back(Cell(row, kWords));
  }
  // The length counts the events of the shortest play with the start included, so event 1 has 1
  // and event 2 has 2. Events 3 and 4 cannot be reached and show a dash.
  EXPECT_EQ(lengths, (std::vector<std::string>{"1", "2", "—", "—"}));
  // Captions count as well as the text: event 1 has 2 words of text and 3 + 3 + 1 in its options,
  // 9 in all, and event 2 has 5 + 1.
  EXPECT_EQ(words, (std::vector<std::string>{"9", "6", "1", "2"}));
  // The options are 3 + 1, and the words 9 + 6 + 1 + 2. The two endings are events 3 and 4, which
  // have no options; that no play reaches them does not matter here.
  EXPECT_EQ(tk::Utf8(Form4->Label3.Caption()), "Opcji: 4, zakończeń: 2, słów: 18, czytanie: 0,1 min");
  // The figures follow the story.
  Retype(Form1->Memo1, "Brama zamku stoi otwarta");
  // Typing alone leaves the new text on the page. The move to the next event commits it, and its 4
  // words in place of 2 lift the event from 9 to 11 and the story from 18 to 20.
  tk_test::ClickUpArrow(Form1->UpDown1);
  EXPECT_EQ(tk::Utf8(Form4->Label3.Caption()), "Opcji: 4, zakończeń: 2, słów: 20, czytanie: 0,1 min");
  EXPECT_EQ(Cell(0, kWords), "11");
}

TEST_F(OverviewTest, ComesUpCentredNamedAndReadyToFind) {
  OpenTheOverview();
  QWidget* window = tk::testing::Window(*Form4);
  EXPECT_EQ(tk::Utf8(Form4->Caption()), "Przegląd historii");
  const QRect desktop = window->screen()->geometry();
  const QSize outer = window->frameGeometry().size();
  // The frame is measured with its title bar and borders. max keeps a window larger than the
  // screen at the top left corner: 1200 wide on 1000 would otherwise start at -100.
  EXPECT_EQ(window->frameGeometry().topLeft(),
            desktop.topLeft() + QPoint(std::max(0, (desktop.width() - outer.width()) / 2),
                                       std::max(0, (desktop.height() - outer.height()) / 2)));
  EXPECT_TRUE(Form4->Edit1.Focused()) << "the find field takes what is typed";
  EXPECT_FALSE(tk::testing::Widget(Form4->Edit1)->accessibleName().isEmpty());
  EXPECT_FALSE(tk::testing::Widget(Form4->ListView1)->accessibleName().isEmpty());
  // Event 2 is the only one without a problem.
  EXPECT_EQ(tk::Utf8(Form4->Label2.Caption()), "Zdarzeń: 4, pokazanych: 4, z problemami: 3");
}

// One walk through the whole window, each step starting from where the last one left the focus and
// the current row: find, replacement, list, the two buttons, then out.
TEST_F(OverviewTest, IsUsedFromTheKeyboard) {
  OpenTheOverview();
  EXPECT_EQ(Form4->ListView1.CurrentRow(), 0);
  PressKey(Form4->Edit1, Qt::Key_Down);
  EXPECT_EQ(Form4->ListView1.CurrentRow(), 1) << "Down in the find field moves through the list";
  EXPECT_TRUE(Form4->Edit1.Focused());
  PressKey(Form4->Edit1, Qt::Key_Tab);
  EXPECT_TRUE(Form4->Edit2.Focused()) << "Tab goes from the find to the replacement";
  PressKey(Form4->Edit2, Qt::Key_Tab);
  EXPECT_TRUE(Form4->ListView1.Focused());
  // The row was 1 when the list got the focus, so the same key now leads to 2: the field and the
  // list move one current row.
  PressKey(Form4->ListView1, Qt::Key_Down);
  EXPECT_EQ(Form4->ListView1.CurrentRow(), 2);
  PressKey(Form4->ListView1, Qt::Key_Tab);
  EXPECT_TRUE(Form4->Button1.Focused());
  PressKey(Form4->Button1, Qt::Key_Tab);
  EXPECT_TRUE(Form4->Button2.Focused());
  PressKey(Form4->Button2, Qt::Key_Escape);
  EXPECT_FALSE(Form4->Visible()) << "Esc closes the window";
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(CurrentEvent, 1) << "closing it moves nothing";

  // F2 opens it again, as Ctrl+F does, once the window system has given the
  // editor the input back.
  tk::testing::Window(*Form1)->activateWindow();
  ASSERT_TRUE(tk_test::ActiveNow(*Form1));
  PressKey(Form1->Edit51, Qt::Key_F2);
  EXPECT_TRUE(Form4->Visible());
}

struct FindCase {
  const char* name;
  const char* typed;  // UTF-8
  std::vector<std::string> shown;
  int column;                      // where the first row's marks are looked at
  // Each mark is a start and a length in characters, not in UTF-8 bytes. "Żółw" begins at 13,
  // after "Dziedziniec." and a space, and is 4 long although it takes 7 bytes.
  std::vector<tk::TextMark> marks;  // in the first row's cell of that column
  friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
};

class OverviewFind : public OverviewTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(OverviewFind, KeepsTheEventsWithEveryWordAndMarksWhere) {
  const FindCase& c = GetParam();
  OpenTheOverview();
  Type(Form4->Edit1, c.typed);
  EXPECT_EQ(ShownEvents(), c.shown);
  // A find without a match leaves no first row to look at.
  if (!c.shown.empty()) {
    EXPECT_EQ(tk::testing::ListMarks(Form4->ListView1, 0, c.column), c.marks);
    EXPECT_EQ(Form4->ListView1.CurrentRow(), 0);
  }
  // Only the middle figure follows the find. The events and the problems are counted over the
  // whole story, whatever is shown.
  const std::string summary = "Zdarzeń: 4, pokazanych: " + std::to_string(c.shown.size()) + ", z problemami: 3";
  EXPECT_EQ(tk::Utf8(Form4->Label2.Caption()), summary);
  // Emptied, the field shows every event again.
  Retype(Form4->Edit1, "");
  EXPECT_EQ(ShownEvents(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// The marks in the captions are counted from the start of the cell, the option's number included:
// in "2. Idź do lasu" the words begin at 3 and 10. "brama uciekaj" finds one word in the text and
// the other in a caption, so an event matches when its words are found anywhere in it, not all in
// one place.
INSTANTIATE_TEST_SUITE_P(
    Words, OverviewFind,
    ::testing::Values(FindCase{"WithoutDiacriticsInAnyCase", "ZOLW", {"2"}, kText, {{13, 4}}},
                      FindCase{"WithPolishLetters", "żółw", {"2"}, kText, {{13, 4}}},
                      FindCase{"InACaptionShowingOnlyTheCaptionsFound", "wroc", {"2"}, kCaptions, {{3, 4}}},
                      FindCase{"TwoWordsInOneCaption", "idz lasu", {"1"}, kCaptions, {{3, 3}, {10, 4}}},
                      FindCase{"AWordInTheTextAndOneInACaption", "brama uciekaj", {"1"}, kText, {{0, 5}}},
                      FindCase{"AWordNowhere", "smok", {}, kText, {}}),
    testing::RowName());

TEST_F(OverviewTest, ACaptionFoundShowsAloneInItsCell) {
  OpenTheOverview();
  Type(Form4->Edit1, "lasu");
  ASSERT_EQ(ShownEvents(), (std::vector<std::string>{"1"}));
  // Event 1 has three options, but its cell keeps only the one that matched. It stays option 2 and
  // is not numbered anew.
  EXPECT_EQ(Cell(0, kCaptions), "2. Idź do lasu");
}

struct JumpCase {
  const char* name;
  std::function<void()> choose;  // the row of event 3 is the only one shown and current
  friend void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }
};

class OverviewJump : public OverviewTest, public ::testing::WithParamInterface<JumpCase> {};

// The page on screen holds an edit not yet committed: the move commits it
// first, as a move by number does, and the overview follows at once.
TEST_P(OverviewJump, MovesTheEditorAsAMoveByNumberCommittingThePage) {
  Retype(Form1->Memo1, "Brama zamku, uchylona");
  // Typed with leading zeros and expected in the table as 7, which shows that the commit stored a
  // number and not just the typed characters.
  Retype(Form1->Edit6, "007");
  OpenTheOverview();
  Type(Form4->Edit1, "wieza");
  ASSERT_EQ(ShownEvents(), (std::vector<std::string>{"3"}));

  GetParam().choose();
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(Form1->Edit51.Text(), "3");
  EXPECT_EQ(Form1->UpDown1.Position(), 3);
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), "Wieża");
  EXPECT_EQ(EventTexts(1, 0), "Brama zamku, uchylona") << "the page was committed";
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent1), 7);
  EXPECT_TRUE(tk_test::ActiveNow(*Form1)) << "the editor comes to the front";
  EXPECT_TRUE(Form4->Visible()) << "the overview stays open behind it";

  Retype(Form4->Edit1, "");
  ASSERT_EQ(Form4->ListView1.RowCount(), 4);
  EXPECT_EQ(Cell(0, kText), "Brama zamku, uchylona") << "the overview follows the commit";
  // While the find was on, event 3 stood in row 0. It is now current in row 2, so the list holds
  // on to the event and not to the row index.
  EXPECT_EQ(Form4->ListView1.CurrentRow(), 2) << "event 3 stays the current row";
}

// Each way must end in the same move. Return and Enter are two different keys to Qt, the second
// usually the one on the keypad, and the cases use one of each.
INSTANTIATE_TEST_SUITE_P(
    Ways, OverviewJump,
    ::testing::Values(JumpCase{"EnterInTheFindField", [] { PressKey(Form4->Edit1, Qt::Key_Return); }},
                      JumpCase{"EnterInTheList",
                               [] {
                                 Form4->ListView1.SetFocus();
                                 PressKey(Form4->ListView1, Qt::Key_Enter);
                               }},
                      JumpCase{"DoubleClickOnTheRow",
                               [] {
                                 QAbstractItemView* list = ListWidget();
                                 // visualRect answers in the coordinates of the viewport, so the
                                 // double click goes to the viewport and not to the list widget
                                 // itself. Row 0 is event 3 here, the only row the find has left.
                                 const QRect row = list->visualRect(list->model()->index(0, kText));
                                 QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
                                 tk_test::Settle();
                               }},
                      JumpCase{"Przejdz", [] { Click(Form4->Button1); }}),
    testing::RowName());

// The commit comes before the move, so a field that cannot be read as a number ends it there: the
// error is shown, and the current event, its number and its text on the page stay as they were.
TEST_F(OverviewTest, ABadNumberOnThePageStopsTheMoveAsItWouldStopAMoveByNumber) {
  Retype(Form1->Edit20, "12a");
  OpenTheOverview();
  Type(Form4->Edit1, "wieza");
  PressKey(Form4->Edit1, Qt::Key_Return);
  EXPECT_EQ(ShownError(), "'12a' is not a valid integer value.");
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(Form1->Edit51.Text(), "1");
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), "Brama zamku");
}

TEST_F(OverviewTest, AnEventBeyondTheEditorsNumbersIsRefusedAsByNumber) {
  Form1->Memo1.SetText("Brama zamku, poprawiona");
  // The tables reach event 10000, but the editor's numbers end at 9999, so the overview can list
  // an event that the editor cannot go to. The text is converted because the tables do not hold
  // UTF-8.
  EventTexts(10000, 0) = tk::Ansi("Poza zasięgiem");
  // The table was changed directly and not through the editor, so the overview has to be told.
  Form4->StoryChanged();
  OpenTheOverview();
  Type(Form4->Edit1, "zasiegiem");
  ASSERT_EQ(ShownEvents(), (std::vector<std::string>{"10000"}));
  PressKey(Form4->Edit1, Qt::Key_Return);
  EXPECT_EQ(ShownError(), "Numer zdarzenia musi leżeć między 1 a 9999.");
  EXPECT_EQ(CurrentEvent, 1);
  // The page is committed before the number is refused, so the edit reaches the table although the
  // editor does not move.
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Brama zamku, poprawiona")) << "the page was committed first";
}

struct FollowCase {
  const char* name;
  std::function<void()> act;  // in the editor, with the overview open
  std::vector<std::string> shown;
  // Looked at only when shown is not empty.
  const char* firstText;
  friend void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }
};

class OverviewFollows : public OverviewTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(OverviewFollows, TheStoryAsTheEditorChangesIt) {
  OpenTheOverview();
  ASSERT_EQ(Form4->ListView1.RowCount(), 4);
  // The test never asks the overview to refresh: the editor's command alone must bring the open
  // list up to date.
  GetParam().act();
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
  EXPECT_EQ(ShownEvents(), GetParam().shown);
  if (!GetParam().shown.empty()) {
    EXPECT_EQ(Cell(0, kText), GetParam().firstText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OverviewFollows,
    ::testing::Values(FollowCase{"AMoveByTheUpDown",
                                 [] {
                                   Retype(Form1->Memo1, "Nowa brama");
                                   tk_test::ClickUpArrow(Form1->UpDown1);
                                 },
                                 {"1", "2", "3", "4"},
                                 "Nowa brama"},
                      FollowCase{"ZapiszCancelled",
                                 [] {
                                   // The page is committed before the dialog asks for a file, so
                                   // the new text shows in the overview even though the save is
                                   // cancelled.
                                   Retype(Form1->Memo1, "Brama zapisana");
                                   tk::testing::CancelNextDialog();
                                   Click(Form1->Button3);
                                 },
                                 {"1", "2", "3", "4"},
                                 "Brama zapisana"},
                      // An empty story has nothing used and nothing wrong.
                      FollowCase{"Nowy", [] { Click(Form1->Button1); }, {}, ""},
                      FollowCase{"OtworzOfAnotherProject",
                                 [] {
                                   const testing::ScratchFolder other;
                                   testing::WriteProject(other / "inny.prj",
                                                         {.events = {{1, "Inna historia", {}}, {9, "Dziewiąte", {}}}});
                                   // Events 1 and 9 take rows 0 and 1, as a gap in the numbers
                                   // leaves no empty rows.
                                   OverviewTest::OpenInTheEditor(other / "inny.prj");
                                 },
                                 {"1", "9"},
                                 "Inna historia"}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
