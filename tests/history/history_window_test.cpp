// "Historia zmian": reached by its own keys and from the overview, newest
// step first with its time and words, a chosen step bringing the story to
// just after it, all of it from the keyboard; and nothing while a game plays.

#include <QRegularExpression>
#include <QString>

#include <string>

#include "model/story.h"
#include "program_fixture.h"
#include "story_builder.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

using tk_test::PressKey;
using tk_test::Type;

// Column indexes of the history list, in the order the window shows them.
enum Column { kTime, kChange };

std::string Cell(int row, int column) { return tk::Utf8(tk::testing::ListText(Form5->ListView1, row, column)); }

class HistoryWindowTest : public ProgramTest {
 protected:
  // Events 1, 2 and 3 typed, each committed by the move to the next.
  static void ThreeSteps() {
    for (const char* text : {"Jeden", "Dwa", "Trzy"}) {
      Type(Form1->Memo1, text);
      // Moving on is what commits the typed text, so the last click is needed for "Trzy" to become
      // a step.
      tk_test::ClickUpArrow(Form1->UpDown1);
    }
  }

  static void OpenTheHistory() {
    PressKey(Form1->Memo1, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Form5->Visible());
    ASSERT_TRUE(tk_test::ActiveNow(*Form5));
  }
};

TEST_F(HistoryWindowTest, ListsTheStepsNewestFirstAndJumpsFromTheKeyboard) {
  ThreeSteps();
  OpenTheHistory();
  EXPECT_EQ(Cell(0, kChange), "Zdarzenie 3: tekst");
  EXPECT_EQ(Cell(1, kChange), "Zdarzenie 2: tekst");
  EXPECT_EQ(Cell(2, kChange), "Zdarzenie 1: tekst");
  EXPECT_EQ(Cell(3, kChange), "Nowy");
  // The time differs from run to run, so only its shape is checked.
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(QString::fromStdString(Cell(0, kTime))).hasMatch());
  EXPECT_EQ(Form5->ListView1.CurrentRow(), 0);
  EXPECT_TRUE(Form5->ListView1.Focused());

  // Two steps down from row 0 reach "Zdarzenie 1". Return then undoes event 3 and after it event
  // 2, which is why the editor ends on the empty page of event 2. Undone steps stay in the list,
  // marked, so the row numbers do not shift.
  PressKey(Form5->ListView1, Qt::Key_Down);
  PressKey(Form5->ListView1, Qt::Key_Down);
  PressKey(Form5->ListView1, Qt::Key_Return);
  EXPECT_EQ(EventTexts(1, 0), "Jeden");
  EXPECT_EQ(EventTexts(2, 0), "");
  EXPECT_EQ(EventTexts(3, 0), "");
  EXPECT_EQ(Cell(0, kChange), "Zdarzenie 3: tekst (cofnięte)");
  EXPECT_EQ(Cell(2, kChange), "Zdarzenie 1: tekst");
  EXPECT_EQ(Form5->ListView1.CurrentRow(), 2) << "the story stands just after the chosen step";
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), "") << "the page of the event the last undone step changed";
  EXPECT_EQ(Form1->Edit51.Text(), "2");

  // Tab to "Przejdź", back up to the newest step, and Space on the button.
  PressKey(Form5->ListView1, Qt::Key_Home);
  PressKey(Form5->ListView1, Qt::Key_Tab);
  ASSERT_TRUE(Form5->Button1.Focused());
  // The newest row is chosen again, so this jump goes forward and redoes the steps for events 2
  // and 3.
  PressKey(Form5->Button1, Qt::Key_Space);
  EXPECT_EQ(EventTexts(3, 0), "Trzy");
  PressKey(Form5->Button1, Qt::Key_Escape);
  EXPECT_FALSE(Form5->Visible());
}

TEST_F(HistoryWindowTest, IsReachedFromTheOverview) {
  PressKey(Form1->Memo1, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(tk_test::ActiveNow(*Form4));
  tk_test::Click(Form4->Button3);
  EXPECT_TRUE(Form5->Visible());
  // Hidden again, so that the second check can pass only if the keys open the window.
  Form5->Hide();
  Form4->BringToFront();
  ASSERT_TRUE(tk_test::ActiveNow(*Form4));
  PressKey(Form4->Edit1, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Form5->Visible());
}

TEST_F(HistoryWindowTest, DuringPlayChoosingAStepDoesNothing) {
  WriteGame(folder_ / "las.gra", {{{1, "Las", {}}}, "Las", "Autor", false});
  ClearStory();
  ThreeSteps();
  OpenTheHistory();
  Form1->BringToFront();
  ASSERT_TRUE(tk_test::ActiveNow(*Form1));
  // The answer has to be waiting before the click, which opens the file dialog.
  tk::testing::AnswerNextDialog(folder_ / "las.gra", 2);
  tk_test::Click(Form1->Button2);
  ASSERT_TRUE(Form2->Visible());
  // Taken once play has begun, so any change in the count comes from the choice made below.
  const std::size_t done = Document().Steps().Done();

  Form5->BringToFront();
  ASSERT_TRUE(tk_test::ActiveNow(*Form5));
  // The oldest row is the farthest jump back, and would undo all three typed steps if it were
  // carried out.
  PressKey(Form5->ListView1, Qt::Key_End);
  PressKey(Form5->ListView1, Qt::Key_Return);
  EXPECT_EQ(EventTexts(1, 0), "Las") << "the player holds the story";
  EXPECT_EQ(Document().Steps().Done(), done);

  Form2->Close();
  ASSERT_TRUE(tk_test::ActiveNow(*Form1));
  // Closing the player gives the editor its own story back, with the typed texts in place of the
  // game's.
  EXPECT_EQ(EventTexts(3, 0), "Trzy");
  PressKey(Form1->Memo1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(EventTexts(3, 0), "") << "undo works again once the editor has its story back";
}

}  // namespace
}  // namespace talevorn::testing
