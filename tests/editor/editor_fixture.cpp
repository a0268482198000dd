#include "editor_fixture.h"

#include <unistd.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "editor/event_page_fields.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story_limits.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

std::vector<tk::Edit*> AllEdits(TForm1& form) {
  std::vector<tk::Edit*> edits = {&form.Edit31, &form.Edit50, &form.Edit51};
  for (const OptionRow& row : kOptionRows) {
    edits.push_back(&(form.*row.caption));
    for (auto number : row.numbers) edits.push_back(&(form.*number));
  }
  return edits;
}

// The widget that takes the keys: the control itself or the one it passes its focus to.
QWidget* KeyTarget(tk::Control& control) {
  QWidget* widget = tk::testing::Widget(control);
  return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

// Every field back to how the window is created.
void ResetWindow(TForm1& form) {
  form.Memo1.SetText("");
  for (tk::Edit* edit : AllEdits(form)) edit->SetText("");
  form.Edit51.SetText("1");
  form.UpDown1.SetPosition(1);
  form.CheckBox1.SetChecked(false);
  for (tk::FileDialog* dialog : std::initializer_list<tk::FileDialog*>{&form.OpenDialog1, &form.SaveDialog1}) {
    dialog->FilterIndex = 1;
    dialog->FileName.clear();
    dialog->InitialDir.clear();
  }
}

void ResetModel() {
  ClearStory();
  StashStory();
  CurrentEvent = 0;
  SavedEvent = 0;
  EventCount = 0;
  GameTitle.clear();
  GameAuthor.clear();
  StateSavingFlag.clear();
  GameId.clear();
  FirstActivationFlag = 0;
}

}  // namespace

void WriteStory(const std::string& path, bool gameFile, bool stateSaving) {
  ClearStory();
  EventTexts(1, 0) = tk::Ansi("Początek");
  EventTexts(1, 1) = "Dalej";
  EventNumbers(1, 1, TargetEvent) = 2;
  EventTexts(2, 0) = "Koniec";
  EventCount = 2;
  if (gameFile) {
    WriteGameFile(path, "Las", "Autor lasu", stateSaving);
  } else {
    WriteProjectFile(path, "Las", "Autor lasu", stateSaving);
  }
  ClearStory();
  EventCount = 0;
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> NumberFieldNames() {
  std::vector<std::string> names;
  for (int option = 1; option <= kOptions; ++option) {
    const int first = option <= 5 ? 6 + 5 * (option - 1) : 35 + 5 * (option - 6);
    for (int field = 0; field < kFields; ++field) names.push_back("Edit" + std::to_string(first + field));
  }
  return names;
}

void Open(const std::string& path, int type) {
  tk::testing::AnswerNextDialog(path, type);
  EditorTest::Click(EditorTest::editor().Button2);
}

void Save(const std::string& path, int type) {
  tk::testing::AnswerNextDialog(path, type);
  EditorTest::Click(EditorTest::editor().Button3);
}

void PrepareEditorWithWork() {
  TForm1& editor = EditorTest::editor();
  EditorTest::Type(editor.Memo1, "Pierwsza strona");
  EditorTest::Type(editor.Edit1, "Na zachód");
  EditorTest::Type(editor.Edit10, "3");
  EditorTest::Type(editor.Edit50, "Mój tytuł");
  EditorTest::Type(editor.Edit31, "Ja");
  EditorTest::Click(editor.CheckBox1);
  EditorTest::GoTo(3);
  EditorTest::Type(editor.Memo1, "Trzecia, niezapisana");
  EditorTest::Type(editor.Edit6, "007");
  GameTitle = "tytuł z pliku";
  GameAuthor = "autor z pliku";
  StateSavingFlag = kStateSavingOn;
  EventCount = 3;
}

void ExpectTheWorkIsCommittedByTheNextMove() {
  EditorTest::ClickUp();
  EXPECT_EQ(CurrentEvent, 4);
  EXPECT_EQ(EventTexts(3, 0), "Trzecia, niezapisana");
  EXPECT_EQ(EventNumbers(3, 1, TrueEvent1), 7);
  EXPECT_EQ(EventTexts(1, 0), "Pierwsza strona");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 3);
}

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

std::string ProjectEvent(const std::string& text) {
  std::string block = text + "\r\n";
  for (int option = 1; option <= 8; ++option) block += "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  return block;
}

void EditorTest::SetUp() {
  editor_ = &EditorAmongHiddenWindows();
  ResetModel();
  ResetWindow(editor());

  previousDirectory_ = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "talevorn-editor-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
  folder_ = pattern;
  std::filesystem::current_path(folder_);

  tk::testing::RecordBoxes(true);
  tk::testing::ClearDialogAnswers();
  tk::testing::TakeShownBoxes();
  // As the message loop's first step: the editor comes up and is activated.
  editor().Show();
}

void EditorTest::TearDown() {
  tk::testing::ClearDialogAnswers();
  EditorAmongHiddenWindows();
  std::filesystem::current_path(previousDirectory_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void EditorTest::Type(tk::Control& field, const std::string& utf8) {
  QWidget* target = KeyTarget(field);
  for (const QChar c : QString::fromUtf8(utf8)) {
    const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
  }
}

void EditorTest::Retype(tk::Control& field, const std::string& utf8) {
  PressKey(field, Qt::Key_A, Qt::ControlModifier);
  PressKey(field, Qt::Key_Delete);
  Type(field, utf8);
}

void EditorTest::PressKey(tk::Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(control), key, modifiers);
}

void EditorTest::PasteInto(tk::Control& field, const QString& text) {
  QApplication::clipboard()->setText(text);
  PressKey(field, Qt::Key_V, Qt::ControlModifier);
}

void EditorTest::Click(tk::Control& button) {
  QTest::mouseClick(static_cast<QAbstractButton*>(tk::testing::Widget(button)), Qt::LeftButton);
}

void EditorTest::ClickUp() { QTest::mouseClick(tk::testing::UpArrow(editor().UpDown1), Qt::LeftButton); }
void EditorTest::ClickDown() { QTest::mouseClick(tk::testing::DownArrow(editor().UpDown1), Qt::LeftButton); }

void EditorTest::GoTo(std::int32_t e) {
  Retype(editor().Edit51, std::to_string(e));
  PressKey(editor().Edit51, Qt::Key_Return);
}

tk::Edit& EditorTest::Field(const std::string& designerName) {
  for (tk::Edit* edit : AllEdits(editor())) {
    if (tk::testing::Widget(*edit)->objectName() == QString::fromStdString(designerName)) return *edit;
  }
  throw std::invalid_argument("no field " + designerName);
}

tk::Control& EditorTest::Control(const std::string& designerName) {
  if (designerName == "Memo1") return editor().Memo1;
  return Field(designerName);
}

std::string EditorTest::TextOf(const std::string& designerName) {
  return designerName == "Memo1" ? editor().Memo1.Text() : Field(designerName).Text();
}

std::string EditorTest::ShownError() {
  const std::vector<tk::testing::ShownBox> boxes = tk::testing::TakeShownBoxes();
  if (boxes.size() != 1) {
    ADD_FAILURE() << boxes.size() << " boxes shown, one expected";
    return {};
  }
  EXPECT_EQ(boxes[0].kind, tk::testing::ShownBox::Kind::Error);
  return boxes[0].text;
}

void EditorTest::ExpectNoBox() {
  const std::vector<tk::testing::ShownBox> boxes = tk::testing::TakeShownBoxes();
  for (const auto& box : boxes) ADD_FAILURE() << "box shown: " << box.text;
}

EditorSnapshot EditorTest::Snapshot() {
  EditorSnapshot s;
  s.texts.reserve(kEventsStored * kSlots);
  s.numbers.reserve(kEventsStored * kSlots * kFields);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    for (int slot = 0; slot < kSlots; ++slot) {
      s.texts.push_back(EventTexts(e, slot));
      for (int field = 1; field <= kFields; ++field) s.numbers.push_back(EventNumbers(e, slot, field));
    }
  }
  s.currentEvent = CurrentEvent;
  s.eventCount = EventCount;
  s.gameTitle = GameTitle;
  s.gameAuthor = GameAuthor;
  s.stateSavingFlag = StateSavingFlag;
  s.fields.push_back(editor().Memo1.Text());
  for (tk::Edit* edit : AllEdits(editor())) s.fields.push_back(edit->Text());
  s.checkBox = editor().CheckBox1.Checked();
  s.upDown = editor().UpDown1.Position();
  return s;
}

void EditorTest::ExpectSamePageAndStory(const EditorSnapshot& before) {
  const EditorSnapshot now = Snapshot();
  EXPECT_TRUE(now.texts == before.texts) << "the story's texts changed";
  EXPECT_TRUE(now.numbers == before.numbers) << "the story's numbers changed";
  EXPECT_EQ(now.currentEvent, before.currentEvent);
  EXPECT_EQ(now.fields, before.fields);
  EXPECT_EQ(now.checkBox, before.checkBox);
  EXPECT_EQ(now.upDown, before.upDown);
}

void EditorTest::ExpectSameEditor(const EditorSnapshot& before) {
  ExpectSamePageAndStory(before);
  const EditorSnapshot now = Snapshot();
  EXPECT_EQ(now.eventCount, before.eventCount);
  EXPECT_EQ(now.gameTitle, before.gameTitle);
  EXPECT_EQ(now.gameAuthor, before.gameAuthor);
  EXPECT_EQ(now.stateSavingFlag, before.stateSavingFlag);
}

}  // namespace talevorn::testing
