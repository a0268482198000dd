// The editor's five command buttons reached from the keyboard: Tab to one
// and Enter runs its command, as Space does.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "editor_alone.h"
#include "editor_fixture.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

// One button and its command. The button is a pointer to member because the table is built before
// an editor window exists; the test applies it to the window then in use.
struct ButtonCase {
  const char* name;
  tk::Button TForm1::*button;
  std::function<void(const std::string& folder)> answer;  // the command's dialog, if it has one
  std::function<void(const std::string& folder)> expect;
  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class EnterOnAFocusedEditorButton : public EditorTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EnterOnAFocusedEditorButton, RunsItsCommand) {
  const ButtonCase& c = GetParam();
  PrepareEditorWithWork();
  // The answer is queued ahead, since the command opens its dialog within the key press below.
  if (c.answer) c.answer(folder());
  tk::Button& button = editor().*c.button;
  editor().Memo1.SetFocus();
  // Each Tab goes to the widget that has the focus by then. The limit of 64 ends the loop when Tab
  // cannot reach the button, so the assertion fails and the test does not hang.
  for (int tabs = 0; tabs < 64 && !button.Focused(); ++tabs) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(button.Focused()) << "Tab reaches the button";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  tk_test::Settle();
  ExpectNoBox();
  c.expect(folder());
  // "Koniec" hides the editor, and later tests use the same window, so it is brought back.
  if (!editor().Visible()) editor().Show();
}

const ButtonCase kButtons[] = {
    {"Nowy", &TForm1::Button1, nullptr,
     [](const std::string&) {
       EXPECT_EQ(EditorTest::TextOf("Memo1"), "");
       EXPECT_EQ(EditorTest::TextOf("Edit50"), "");
       // The work was left at event 3, so this shows the move back to the first event.
       EXPECT_EQ(CurrentEvent, 1);
     }},
    {"Otworz", &TForm1::Button2,
     [](const std::string& folder) {
       // WriteStory leaves the tables empty, so the text and title expected below come from the
       // file.
       WriteStory(folder + "/las.prj", false);
       tk::testing::AnswerNextDialog(folder + "/las.prj", kProject);
     },
     [](const std::string&) {
       EXPECT_EQ(EditorTest::TextOf("Memo1"), tk::Ansi("Początek"));
       EXPECT_EQ(EditorTest::TextOf("Edit50"), "Las");
     }},
    {"Zapisz", &TForm1::Button3,
     [](const std::string& folder) { tk::testing::AnswerNextDialog(folder + "/zapis.prj", kProject); },
     [](const std::string& folder) {
       EXPECT_TRUE(std::filesystem::exists(folder + "/zapis.prj"));
       EXPECT_EQ(EventTexts(3, 0), "Trzecia, niezapisana") << "the page committed";
     }},
    {"Pomoc", &TForm1::Button4, nullptr, [](const std::string&) { EXPECT_TRUE(Alone().help.Visible()); }},
    {"Koniec", &TForm1::Button5, nullptr, [](const std::string&) { EXPECT_FALSE(EditorTest::editor().Visible()); }},
};

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnAFocusedEditorButton, ::testing::ValuesIn(kButtons), RowName());

// The buttons are narrow (57 pixels), and a caption wider than its button
// would be cut: each of the five shows whole.
TEST_F(EditorTest, TheFiveCaptionsShowWhole) {
  for (const ButtonCase& c : kButtons) {
    // Reads the text from the Qt widget itself, where a shortened caption would differ from the
    // full one that Caption() gives.
    const auto* button = static_cast<const QPushButton*>(tk::testing::Widget(editor().*c.button));
    EXPECT_EQ(button->text().toStdString(), tk::Utf8((editor().*c.button).Caption())) << c.name;
    EXPECT_TRUE(button->toolTip().isEmpty()) << c.name;
  }
}

}  // namespace
}  // namespace talevorn::testing
