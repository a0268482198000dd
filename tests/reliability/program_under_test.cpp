#include "program_under_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

#include "editor/event_page_fields.h"
#include "files/write_signals.h"
#include "model/story.h"
#include "shell/program_windows.h"
#include "toolkit/testing/widgets.h"

namespace talevorn::testing {

namespace {

// Destroyed before the application object, which they must not outlive.
std::unique_ptr<ProgramWindows> windows;

}  // namespace

void StartWithEditorShown() {
  if (!windows) {
    // What the program's main does first.
    IgnoreWriteSignals();
    windows = std::make_unique<ProgramWindows>();
  }
  Form2->Hide();
  Form3->Hide();
  Form1->Show();
  Settle();
}

void EndProgram() { windows.reset(); }

void Click(const tk::Control& control) {
  QTest::mouseClick(tk::testing::Widget(control), Qt::LeftButton);
  Settle();
}

void ClickUpArrow() {
  QTest::mouseClick(tk::testing::UpArrow(Form1->UpDown1), Qt::LeftButton);
  Settle();
}

void ClickDownArrow() {
  QTest::mouseClick(tk::testing::DownArrow(Form1->UpDown1), Qt::LeftButton);
  Settle();
}

void Settle() { QApplication::processEvents(); }

std::vector<tk::testing::ShownBox> TakeBoxes() { return tk::testing::TakeShownBoxes(); }

std::vector<std::string> EditorFields() {
  TForm1& editor = *Form1;
  std::vector<std::string> fields = {editor.Memo1.Text()};
  for (const OptionRow& row : kOptionRows) {
    fields.push_back((editor.*row.caption).Text());
    for (auto number : row.numbers) fields.push_back((editor.*number).Text());
  }
  for (const tk::Edit* edit : {&editor.Edit31, &editor.Edit50, &editor.Edit51}) fields.push_back(edit->Text());
  return fields;
}

StoryInMemory TakeStory() {
  StoryInMemory story;
  story.texts.reserve(kEventsStored * kSlots);
  story.numbers.reserve(kEventsStored * kSlots * kFields);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int slot = 0; slot < kSlots; ++slot) {
      story.texts.push_back(EventTexts(e, slot));
      for (int field = 1; field <= kFields; ++field) story.numbers.push_back(EventNumbers(e, slot, field));
    }
  }
  story.currentEvent = CurrentEvent;
  story.eventCount = EventCount;
  story.gameTitle = GameTitle;
  story.gameAuthor = GameAuthor;
  story.stateSavingFlag = StateSavingFlag;
  story.gameId = GameId;
  story.editorFields = EditorFields();
  story.checkBox = Form1->CheckBox1.Checked();
  story.upDown = Form1->UpDown1.Position();
  return story;
}

}  // namespace talevorn::testing
