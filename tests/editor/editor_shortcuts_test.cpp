// The editor's keyboard shortcuts, pressed in the fields where the user
// types: each does what its button does, whichever field has the focus.

#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "editor_alone.h"
#include "editor_fixture.h"
#include "files/project_file.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

// A row: a key pressed in one control, and what must follow. overviews stays 0 for the button
// commands, so such a key must not also ask for the overview.
struct ShortcutCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;  // the designer name of the control the key is pressed in
  // Queues what the command's dialog is answered, given the test's folder.
  std::function<void(const std::string& folder)> answer;
  std::function<void(const std::string& folder)> expect;
  int overviews = 0;  // how often the overview was asked for
  friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
};

class EditorShortcut : public EditorTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(EditorShortcut, DoesWhatItsButtonDoes) {
  const ShortcutCase& c = GetParam();
  int overviews = 0;
  editor().OnOverview = [&overviews] { ++overviews; };
  PrepareEditorWithWork();
  // Runs after the work is prepared, because an answer may write a story file and WriteStory
  // empties the tables behind it.
  if (c.answer) c.answer(folder());
  tk::Control& target = Control(c.focus);
  target.SetFocus();
  // The focus may arrive only after the window system has answered, so the test waits for it
  // before the key goes out.
  ASSERT_TRUE(tk_test::WaitFor([&] { return tk::testing::Widget(target)->hasFocus(); }, c.focus + std::string(" focused")));

  PressKey(target, c.key, c.modifiers);
  tk_test::Settle();
  c.expect(folder());
  EXPECT_EQ(overviews, c.overviews);
  // The window outlives this test, while the handler refers to its local counter.
  editor().OnOverview = nullptr;
  if (!editor().Visible()) editor().Show();
}

// Declared ahead because the rows below call it and its definition stands after them.
void ExpectThePageUntouched();

const ShortcutCase kShortcuts[] = {
    {"CtrlNInTheTextIsNowy", Qt::Key_N, Qt::ControlModifier, "Memo1", nullptr,
     [](const std::string&) {
       EditorTest::ExpectNoBox();
       EXPECT_EQ(EditorTest::TextOf("Memo1"), "");
       EXPECT_EQ(EditorTest::TextOf("Edit50"), "");
       EXPECT_FALSE(EditorTest::editor().CheckBox1.Checked());
       // The move to event 3 had committed "Pierwsza strona", so an empty text here means that the
       // tables were cleared and not just the page.
       EXPECT_EQ(EventTexts(1, 0), "") << "the story emptied";
       EXPECT_EQ(CurrentEvent, 1);
       EXPECT_EQ(EditorTest::editor().Edit51.Text(), "1");
     }},
    {"CtrlOInACaptionIsOtworz", Qt::Key_O, Qt::ControlModifier, "Edit1",
     [](const std::string& folder) {
       WriteStory(folder + "/las.prj", false);
       tk::testing::AnswerNextDialog(folder + "/las.prj", kProject);
     },
     [](const std::string&) {
       EditorTest::ExpectNoBox();
       EXPECT_EQ(EditorTest::TextOf("Memo1"), tk::Ansi("Początek"));
       EXPECT_EQ(EditorTest::TextOf("Edit50"), "Las");
       EXPECT_EQ(CurrentEvent, 1);
       // The opened story has two events, so a text at event 3 could only be the page left
       // uncommitted.
       EXPECT_EQ(EventTexts(3, 0), "") << "the page was not committed";
     }},
    {"CtrlSInANumberIsZapisz", Qt::Key_S, Qt::ControlModifier, "Edit6",
     [](const std::string& folder) { tk::testing::AnswerNextDialog(folder + "/zapis.prj", kProject); },
     [](const std::string& folder) {
       EditorTest::ExpectNoBox();
       EXPECT_EQ(EventTexts(3, 0), "Trzecia, niezapisana") << "the page committed";
       EXPECT_EQ(EventCount, 3);
       // Emptied before reading, so that the values checked next come from the saved file and not
       // from memory.
       ClearStory();
       ReadProjectFile(folder + "/zapis.prj");
       EXPECT_EQ(EventTexts(3, 0), "Trzecia, niezapisana");
       // Typed as "007" in the field where the shortcut was pressed.
       EXPECT_EQ(EventNumbers(3, 1, TrueEvent1), 7);
       // Memory held "tytuł z pliku" before the save, so a save that passed over the field would
       // be seen.
       EXPECT_EQ(GameTitle, tk::Ansi("Mój tytuł")) << "the title from the field";
     }},
    {"F1InTheEventNumberIsPomoc", Qt::Key_F1, Qt::NoModifier, "Edit51", nullptr,
     [](const std::string&) {
       EditorTest::ExpectNoBox();
       EXPECT_TRUE(Alone().help.Visible());
       EXPECT_TRUE(EditorTest::editor().Visible());
     }},
    {"CtrlQInTheTitleIsKoniec", Qt::Key_Q, Qt::ControlModifier, "Edit50", nullptr,
     [](const std::string& folder) {
       EditorTest::ExpectNoBox();
       EXPECT_FALSE(EditorTest::editor().Visible()) << "the editor closed";
       // Uncommitted work does not hold the close up: there is no question and no file.
       EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing saved";
     }},
    {"CtrlFInTheAuthorAsksForTheOverview", Qt::Key_F, Qt::ControlModifier, "Edit31", nullptr,
     [](const std::string&) { ExpectThePageUntouched(); }, 1},
    {"F2InTheTextAsksForTheOverview", Qt::Key_F2, Qt::NoModifier, "Memo1", nullptr,
     [](const std::string&) { ExpectThePageUntouched(); }, 1},
    {"CtrlHInTheTitleAsksForTheOverview", Qt::Key_H, Qt::ControlModifier, "Edit50", nullptr,
     [](const std::string&) { ExpectThePageUntouched(); }, 1},
    {"CtrlHInTheTextAsksForTheOverview", Qt::Key_H, Qt::ControlModifier, "Memo1", nullptr,
     [](const std::string&) { ExpectThePageUntouched(); }, 1},
};

INSTANTIATE_TEST_SUITE_P(Keys, EditorShortcut, ::testing::ValuesIn(kShortcuts), RowName());

// Asking for the overview commits nothing and moves nowhere.
void ExpectThePageUntouched() {
  EditorTest::ExpectNoBox();
  // The typed text is still only on the page: event 3 was empty when the page moved there, and it
  // would hold the text after a commit.
  EXPECT_EQ(EventTexts(3, 0), "");
  EXPECT_EQ(EditorTest::TextOf("Memo1"), "Trzecia, niezapisana");
  EXPECT_EQ(CurrentEvent, 3);
}

}  // namespace
}  // namespace talevorn::testing
