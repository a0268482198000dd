/*
 * Brings the one editor window to a known state for each test and drives it as a user would. The
 * window and the global story tables outlive a test, so SetUp starts with "Nowy", clears both, and
 * works in a scratch folder that TearDown leaves again. Helpers reach the window through a static
 * pointer and can be used once SetUp has run. Boxes are recorded and dialogs answered in advance,
 * so a test runs without anyone at the screen.
 */
#include "editor_fixture.h"

#include <filesystem>
#include <initializer_list>
#include <stdexcept>

#include <QString>
#include <QWidget>

#include "story_builder.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

// Every field back to how the window is created.
void ResetWindow(TForm1& form) {
  form.Memo1.SetText("");
  for (tk::Edit* edit : EditFields(form)) edit->SetText("");
  // Comes after the loop, which blanks Edit51 along with the other fields.
  form.Edit51.SetText("1");
  form.UpDown1.SetPosition(1);
  form.CheckBox1.SetChecked(false);
  for (tk::FileDialog* dialog : std::initializer_list<tk::FileDialog*>{&form.OpenDialog1, &form.SaveDialog1}) {
    dialog->FilterIndex = 1;
    dialog->FileName.clear();
    dialog->InitialDir.clear();
  }
}

}  // namespace

void WriteStory(const std::string& path, bool gameFile, bool stateSaving) {
  const StorySpec story{.events = {{1, "Początek", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Koniec", {}}},
                        .title = "Las",
                        .author = "Autor lasu",
                        .stateSaving = stateSaving};
  if (gameFile) {
    WriteGame(path, story);
  } else {
    WriteProject(path, story);
  }
  ClearStory();
  EventCount = 0;
}

std::vector<std::string> NumberFieldNames() {
  std::vector<std::string> names;
  for (int option = 1; option <= kOptions; ++option) {
    // Numbers run on from Edit6 for options 1 to 5 and from Edit35 for 6 to 8, as Edit31 between
    // them is the author: option 5 starts at Edit26, option 6 at Edit35, option 8 at Edit45.
    const int first = option <= 5 ? 6 + 5 * (option - 1) : 35 + 5 * (option - 6);
    for (int field = 0; field < kFields; ++field) names.push_back("Edit" + std::to_string(first + field));
  }
  return names;
}

void Open(const std::string& path, int type) {
  // The answer has to be waiting when the click opens the dialog.
  tk::testing::AnswerNextDialog(path, type);
  Click(EditorTest::editor().Button2);
}

void Save(const std::string& path, int type) {
  tk::testing::AnswerNextDialog(path, type);
  Click(EditorTest::editor().Button3);
}

void PrepareEditorWithWork() {
  TForm1& editor = EditorTest::editor();
  Type(editor.Memo1, "Pierwsza strona");
  Type(editor.Edit1, "Na zachód");
  Type(editor.Edit10, "3");
  Type(editor.Edit50, "Mój tytuł");
  Type(editor.Edit31, "Ja");
  Click(editor.CheckBox1);
  // This move commits page 1; what is typed after it stays on the page alone, with event 3 still
  // empty in the tables.
  EditorTest::GoTo(3);
  Type(editor.Memo1, "Trzecia, niezapisana");
  Type(editor.Edit6, "007");
  // Unlike the title and author in the fields, so that a test can tell which of the two a command
  // used.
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

// One line of text, then an empty caption and five zeros for each option: 49 lines if the text has
// no break of its own.
std::string ProjectEvent(const std::string& text) {
  std::string block = text + "\r\n";
  for (int option = 1; option <= 8; ++option) block += "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  return block;
}

void EditorTest::SetUp() {
  // Comes first, since editor() follows this pointer and it is null until the first SetUp.
  editor_ = &EditorAmongHiddenWindows();
  // "Nowy": the story of an earlier test belongs to no file of this one.
  editor().Button1Click();
  ResetStory();
  ResetWindow(editor());
  previousDirectory_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_.path());

  tk::testing::RecordBoxes(true);
  tk::testing::ClearDialogAnswers();
  // Empties the record, so that boxes from an earlier test are not counted in this one.
  tk::testing::TakeShownBoxes();
  // As the message loop's first step: the editor comes up and is activated.
  editor().Show();
}

void EditorTest::TearDown() {
  tk::testing::ClearDialogAnswers();
  EditorAmongHiddenWindows();
  // Leaves the scratch folder while folder_ still exists, as members are destroyed after TearDown.
  std::filesystem::current_path(previousDirectory_);
}

void EditorTest::GoTo(std::int32_t e) {
  Retype(editor().Edit51, std::to_string(e));
  PressKey(editor().Edit51, Qt::Key_Return);
}

tk::Edit& EditorTest::Field(const std::string& designerName) {
  for (tk::Edit* edit : EditFields(editor())) {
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
    // ADD_FAILURE, as ASSERT_EQ cannot be used in a function that returns a value.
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

void EditorTest::ExpectSamePageAndStory(const EditorSnapshot& before) {
  const EditorSnapshot now = Snapshot();
  // Compared inside EXPECT_TRUE, so a failure prints the message and not the whole tables.
  EXPECT_TRUE(now.story.texts == before.story.texts) << "the story's texts changed";
  EXPECT_TRUE(now.story.numbers == before.story.numbers) << "the story's numbers changed";
  EXPECT_EQ(now.story.currentEvent, before.story.currentEvent);
  EXPECT_EQ(now.fields, before.fields);
  EXPECT_EQ(now.checkBox, before.checkBox);
  EXPECT_EQ(now.upDown, before.upDown);
}

void EditorTest::ExpectSameEditor(const EditorSnapshot& before) {
  ExpectSamePageAndStory(before);
  const EditorSnapshot now = Snapshot();
  EXPECT_EQ(now.story.eventCount, before.story.eventCount);
  EXPECT_EQ(now.story.gameTitle, before.story.gameTitle);
  EXPECT_EQ(now.story.gameAuthor, before.story.gameAuthor);
  EXPECT_EQ(now.story.stateSavingFlag, before.story.stateSavingFlag);
}

}  // namespace talevorn::testing
