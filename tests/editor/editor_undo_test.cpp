// Undo and redo across the story on the real widgets: Ctrl+Z falls through
// from a field with nothing left to undo to the story's last change, Ctrl+Y
// and Ctrl+Shift+Z redo, and the page shows the event a step changed.

#include <string>

#include "editor_alone.h"
#include "editor_fixture.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

class EditorUndoTest : public EditorTest {
 protected:
  // The key goes to a real control, so a field with typing of its own answers before the story
  // does.
  static void Undo(const tk::Control& in) { PressKey(in, Qt::Key_Z, Qt::ControlModifier); }
  static void Redo(const tk::Control& in) { PressKey(in, Qt::Key_Y, Qt::ControlModifier); }

  // Event 1: "Brama" with option 1 leading to 2; event 2: "Wieża" with option 1 "Dalej".
  static void TypeMoveTypeMove() {
    Type(editor().Memo1, "Brama");
    Type(editor().Edit10, "2");
    // Each move commits the page it leaves as one undo step, so this sequence makes two steps and
    // ends on event 3.
    ClickUp();
    Type(editor().Memo1, "Wieża");
    Type(editor().Edit1, "Dalej");
    ClickUp();
  }

  static void ExpectPage(const std::string& number, const std::string& text, const std::string& caption) {
    EXPECT_EQ(editor().Edit51.Text(), number);
    EXPECT_EQ(editor().UpDown1.Position(), std::stoi(number));
    // The window's text is in the ANSI code page; converting it lets callers write their literals
    // in UTF-8.
    EXPECT_EQ(tk::Utf8(editor().Memo1.Text()), text);
    EXPECT_EQ(tk::Utf8(editor().Edit1.Text()), caption);
  }
};

TEST_F(EditorUndoTest, TypeMoveTypeMoveThenTwoUndosAndARedo) {
  TypeMoveTypeMove();
  ASSERT_EQ(CurrentEvent, 3);
  ASSERT_EQ(EventTexts(2, 0), tk::Ansi("Wieża"));

  // Edit1 on event 3 has no typing to take back, so the key reaches the story and undoes the
  // commit of event 2, which the page then shows.
  Undo(editor().Edit1);
  ExpectNoBox();
  ExpectPage("2", "", "");
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(EventTexts(2, 0), "");
  EXPECT_EQ(EventTexts(2, 1), "");
  EXPECT_EQ(EventTexts(1, 0), "Brama");

  // This step holds event 1's text and its target number together, so both go at once.
  Undo(editor().Edit1);
  ExpectPage("1", "", "");
  EXPECT_EQ(EditorTest::TextOf("Edit10"), "");
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 0);

  // Redo shows event 1, whose step it repeats, not event 2, to which the first move led.
  Redo(editor().Memo1);
  ExpectPage("1", "Brama", "");
  EXPECT_EQ(EditorTest::TextOf("Edit10"), "2");
  EXPECT_EQ(EventTexts(1, 0), "Brama");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 2);
  EXPECT_EQ(EventTexts(2, 0), "");

  PressKey(editor().Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectPage("2", "Wieża", "Dalej");
  EXPECT_EQ(EventTexts(2, 1), "Dalej");
}

TEST_F(EditorUndoTest, CtrlZUndoesTheFieldsTypingFirstThenTheStory) {
  Type(editor().Memo1, "Brama");
  ClickUp();
  Type(editor().Memo1, "x");
  // The "x" was typed after the move and is not committed, so it goes first, while event 1 keeps
  // "Brama".
  Undo(editor().Memo1);
  EXPECT_EQ(editor().Memo1.Text(), "") << "the field's own typing";
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(EventTexts(1, 0), "Brama");

  Undo(editor().Memo1);
  ExpectPage("1", "", "");
  EXPECT_EQ(EventTexts(1, 0), "");
}

TEST_F(EditorUndoTest, TypingNotCommittedIsCommittedBeforeTheUndoAndNeverLost) {
  Type(editor().Memo1, "Brama");
  ClickUp();
  Type(editor().Memo1, "Niezatwierdzone");
  // With no field focused, the key cannot be spent on the memo's own undo.
  editor().FocusNoControl();
  PressKey(editor().Button1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(EventTexts(2, 0), "") << "the typing became a step, and that step was undone";
  Redo(editor().Button1);
  ExpectPage("2", "Niezatwierdzone", "");
  EXPECT_EQ(EventTexts(2, 0), "Niezatwierdzone");
}

TEST_F(EditorUndoTest, ANewChangeAfterAnUndoDropsTheRedo) {
  TypeMoveTypeMove();
  Undo(editor().Memo1);
  Type(editor().Memo1, "Inna");
  // Committing "Inna" takes the place of the undone step for event 2, which held "Wieża" and
  // "Dalej".
  ClickUp();
  EXPECT_EQ(EventTexts(2, 0), "Inna");
  Redo(editor().Memo1);
  EXPECT_EQ(CurrentEvent, 3) << "nothing left to redo";
  EXPECT_EQ(EventTexts(2, 0), "Inna");
  // A redo that still ran would bring "Dalej" back here.
  EXPECT_EQ(EventTexts(2, 1), "");
}

TEST_F(EditorUndoTest, CtrlZAfterNowyBringsTheWholeStoryBack) {
  PrepareEditorWithWork();
  const EditorSnapshot before = Snapshot();
  // Nowy first commits the typed page as one step and then clears the story as another, so going
  // all the way back takes two undos.
  Click(editor().Button1);
  ASSERT_EQ(editor().Edit50.Text(), "");

  Undo(editor().Memo1);
  ExpectNoBox();
  // The fields are compared apart from the story, because the story now holds the committed typing
  // that before.story lacks.
  EXPECT_EQ(Snapshot().fields, before.fields) << "title, author, event number and the typed page";
  EXPECT_EQ(Snapshot().checkBox, before.checkBox);
  EXPECT_EQ(Snapshot().upDown, before.upDown);
  EXPECT_EQ(GameTitle, before.story.gameTitle);
  EXPECT_EQ(EventTexts(3, 0), "Trzecia, niezapisana") << "the typing before Nowy is a step of its own";

  Undo(editor().Memo1);
  EXPECT_EQ(Snapshot().story, before.story);
}

TEST_F(EditorUndoTest, CtrlZAfterOtworzBringsTheStoryBeforeItBack) {
  WriteStory(PathOf("las.prj"), false, true);
  PrepareEditorWithWork();
  const EditorSnapshot before = Snapshot();
  Open(PathOf("las.prj"), kProject);
  ASSERT_EQ(tk::Utf8(editor().Edit50.Text()), "Las");

  Undo(editor().Memo1);
  EXPECT_EQ(Snapshot().fields, before.fields);
  EXPECT_EQ(Snapshot().checkBox, before.checkBox);
  Undo(editor().Memo1);
  EXPECT_EQ(Snapshot().story.texts, before.story.texts);
  EXPECT_EQ(Snapshot().story.numbers, before.story.numbers);

  // Two redos follow the order of the steps: the commit of the typed page, then the opening of the
  // file.
  Redo(editor().Memo1);
  Redo(editor().Memo1);
  EXPECT_EQ(tk::Utf8(editor().Edit50.Text()), "Las");
  EXPECT_EQ(tk::Utf8(editor().Memo1.Text()), "Początek");
  EXPECT_TRUE(editor().CheckBox1.Checked());
}

}  // namespace
}  // namespace talevorn::testing
