// The editor's commands that reach the program's other windows, as the
// shell wires them: a game opened is played and its end gives the editor its
// story back; "Pomoc" opens the help beside the editor.

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "editor_fixture.h"
#include "help/help_window.h"
#include "overview/overview_window.h"
#include "pop_up_menus.h"
#include "waiting.h"
#include "player/player_window.h"
#include "shell/program_windows.h"
#include "testplay/test_play_window.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

// The program's windows in the start-up order, for the whole test run. The
// environment destroys them when the tests end, before the application object.
class WindowsEnvironment : public ::testing::Environment {
 public:
  // Runs once the last test is over. The static pointer in EditorAmongHiddenWindows does not own
  // this object; GoogleTest deletes it.
  void TearDown() override { windows.reset(); }
  std::unique_ptr<ProgramWindows> windows;
};

}  // namespace

TForm1& EditorAmongHiddenWindows() {
  // Registered on the first call, and the same environment is returned afterwards. GoogleTest
  // takes ownership of it, so nothing here may delete it.
  static auto* const environment =
      static_cast<WindowsEnvironment*>(::testing::AddGlobalTestEnvironment(new WindowsEnvironment));
  // One set of windows serves the whole run. Hiding them below resets their visibility and nothing
  // else; texts and tables stay as they are.
  if (!environment->windows) {
    environment->windows = std::make_unique<ProgramWindows>();
    environment->windows->BuildEveryWindow();
  }
  Form1->Hide();
  Form2->Hide();
  Form3->Hide();
  Form6->Hide();
  return *Form1;
}

namespace {

using HandOverTest = EditorTest;

// The extension in file belongs to the other type on purpose. firstLine is how the saved bytes
// must begin: a game with a "." line before the number, a project with the number itself.
struct TypeAgainstName {
  const char* name;
  int type;
  const char* file;
  const char* firstLine;
};
void PrintTo(const TypeAgainstName& c, std::ostream* os) { *os << c.name; }

class TheSelectedTypeDecides : public EditorTest, public ::testing::WithParamInterface<TypeAgainstName> {};

TEST_P(TheSelectedTypeDecides, NotTheExtension) {
  const TypeAgainstName c = GetParam();
  Type(editor().Memo1, "Treść");
  Type(editor().Edit50, "Tytuł");
  Save(PathOf(c.file), c.type);
  ExpectNoBox();
  EXPECT_TRUE(ReadBytes(PathOf(c.file)).starts_with(c.firstLine));

  // Empties the story first, so that a title or text found after the open can only have come from
  // the file. In the game row it is this empty story that is put aside and handed back, which is
  // why event 1 ends as "".
  Click(editor().Button1);
  Open(PathOf(c.file), c.type);
  ExpectNoBox();
  if (c.type == kGame) {
    EXPECT_FALSE(editor().Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(GameTitle, tk::Ansi("Tytuł"));
    Form2->Close();
  } else {
    EXPECT_TRUE(editor().Visible());
    EXPECT_EQ(editor().Edit50.Text(), tk::Ansi("Tytuł"));
  }
  EXPECT_EQ(EventTexts(1, 0), c.type == kGame ? "" : tk::Ansi("Treść"));  // a game gave the story back
}

INSTANTIATE_TEST_SUITE_P(Files, TheSelectedTypeDecides,
                         ::testing::Values(TypeAgainstName{"AProjectNamedGra", kProject, "historia.gra", "1\r\n"},
                                           TypeAgainstName{"AGameNamedPrj", kGame, "historia.prj", ".\r\n1\r\n"}),
                         RowName());

TEST_F(HandOverTest, EachDialogRemembersTheTypeLastChosenInIt) {
  WriteStory(PathOf("las.gra"), true);
  EXPECT_EQ(editor().OpenDialog1.FilterIndex, kProject);
  Open(PathOf("las.gra"), kGame);
  ASSERT_TRUE(Form2->Visible());
  Form2->Close();
  // Opening as a game moved the open dialog's type and left the save dialog at project: the two
  // must not share one setting.
  EXPECT_EQ(editor().OpenDialog1.FilterIndex, kGame);
  EXPECT_EQ(editor().SaveDialog1.FilterIndex, kProject);

  // Has to be set up before the click, because the click brings the dialog up. A cancelled dialog
  // must leave the type as it was.
  tk::testing::CancelNextDialog();
  Click(editor().Button2);
  EXPECT_EQ(editor().OpenDialog1.FilterIndex, kGame);

  // Two saves of different types in a row: the later one, project, is what the save dialog keeps,
  // while the open dialog stays at game.
  Save(PathOf("nowy.gra"), kGame);
  Save(PathOf("nowy.prj"), kProject);
  EXPECT_EQ(editor().SaveDialog1.FilterIndex, kProject);
  EXPECT_EQ(editor().OpenDialog1.FilterIndex, kGame);
  ExpectNoBox();
}

class AGameThatFailsToOpen : public EditorTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AGameThatFailsToOpen, GivesTheEditorItsStoryBack) {
  const BadFile& c = GetParam();
  // A row without bytes is the missing file: nothing is written, so the path does not exist when
  // it is opened.
  if (c.bytes) WriteBytes(PathOf(c.file), *c.bytes);
  WriteStory(PathOf("dobra.gra"), true);
  PrepareEditorWithWork();
  // Taken after the unsaved work is in place and before the failing open, so both later
  // comparisons are against the same state.
  const EditorSnapshot before = Snapshot();

  Open(PathOf(c.file), kGame);
  EXPECT_EQ(ShownError(), c.message);
  EXPECT_TRUE(editor().Visible());
  EXPECT_FALSE(Form2->Visible());
  ExpectSamePageAndStory(before);

  // The stash is free for the next game, which hands the same story back.
  Open(PathOf("dobra.gra"), kGame);
  ASSERT_TRUE(Form2->Visible());
  Form2->Close();
  ExpectSamePageAndStory(before);
  ExpectTheWorkIsCommittedByTheNextMove();
}

// The project row lacks the leading "." line and so fails as a game with a number error. The last
// row has that line and fails on its count, 10001.
INSTANTIATE_TEST_SUITE_P(Files, AGameThatFailsToOpen,
                         ::testing::Values(BadFile{"Missing", "brak.gra", std::nullopt, "File not found."},
                                           BadFile{"AProjectFile", "projekt.gra", "1\r\n" + ProjectEvent("Tekst"),
                                                   "Invalid numeric input."},
                                           BadFile{"TooManyEvents", "duzo.gra", ".\r\n10001\r\n", kTooManyEvents}),
                         RowName());

enum class PlayerClosedBy { KoniecButton, CloseBox };
void PrintTo(PlayerClosedBy by, std::ostream* os) {
  *os << (by == PlayerClosedBy::KoniecButton ? "Koniec" : "close box");
}

class HandOver : public EditorTest, public ::testing::WithParamInterface<PlayerClosedBy> {};

TEST_P(HandOver, ToThePlayerAndBackKeepsThePageAndItsUncommittedEdits) {
  WriteStory(PathOf("las.gra"), true);
  PrepareEditorWithWork();
  const EditorSnapshot before = Snapshot();

  Open(PathOf("las.gra"), kGame);
  ExpectNoBox();
  EXPECT_FALSE(editor().Visible());
  EXPECT_TRUE(Form2->Visible());
  // While the player is open the shared tables hold the game. The editor's own event 1 waits in
  // BackupTexts, and SavedEvent keeps the page it was on, 3.
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Początek"));
  EXPECT_EQ(GameTitle, "Las");
  EXPECT_EQ(GameId, "las");
  EXPECT_EQ(SavedEvent, 3);
  EXPECT_EQ(BackupTexts(1, 0), "Pierwsza strona");

  if (GetParam() == PlayerClosedBy::KoniecButton) {
    Click(Form2->Button13);
  } else {
    Form2->Close();
  }
  EXPECT_TRUE(editor().Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(FirstActivationFlag, 1);
  ExpectSamePageAndStory(before);
  // The page's text was not yet in the tables when the game was opened, so the fields themselves
  // must survive the round trip. The last check then makes a move and expects this text to be
  // committed.
  EXPECT_EQ(editor().Memo1.Text(), "Trzecia, niezapisana");
  EXPECT_EQ(editor().Edit51.Text(), "3");
  EXPECT_EQ(editor().Edit50.Text(), tk::Ansi("Mój tytuł"));
  EXPECT_TRUE(editor().CheckBox1.Checked());
  ExpectTheWorkIsCommittedByTheNextMove();
}

INSTANTIATE_TEST_SUITE_P(Ways, HandOver, ::testing::Values(PlayerClosedBy::KoniecButton, PlayerClosedBy::CloseBox),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the space in PrintTo's "close box" cannot be used here.
                           return info.param == PlayerClosedBy::KoniecButton ? "Koniec" : "CloseBox";
                         });

// Help, a cancelled open, the check box, the title and the author must all leave the tables alone:
// event 1 stays "" although the box still shows the typed text.
TEST_F(HandOverTest, OnlyMovesAndSavingCommitThePage) {
  Type(editor().Memo1, "niezapisane");
  Click(editor().Button4);
  Click(Form3->Button1);
  tk::testing::CancelNextDialog();
  Click(editor().Button2);
  Click(editor().CheckBox1);
  Type(editor().Edit50, "Tytuł");
  Type(editor().Edit31, "Autor");
  ExpectNoBox();
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(editor().Memo1.Text(), "niezapisane");
}

// Null when the widget is not a scroll area; the test asserts on that before it uses the bar.
QScrollBar* HelpScrollBar() {
  auto* area = qobject_cast<QAbstractScrollArea*>(tk::testing::Widget(Form3->Memo1));
  return area != nullptr ? area->verticalScrollBar() : nullptr;
}

TEST_F(HandOverTest, PomocShowsTheHelpFromItsFirstLineBesideTheEditor) {
  Click(editor().Button4);
  ASSERT_TRUE(Form3->Visible());
  ASSERT_NE(HelpScrollBar(), nullptr);
  // If the text fitted the window, the bar would stand at 0 whatever the program did, and the last
  // check would prove nothing.
  ASSERT_GT(HelpScrollBar()->maximum(), 0);
  HelpScrollBar()->setValue(HelpScrollBar()->maximum());
  Click(Form3->Button1);
  EXPECT_FALSE(Form3->Visible());

  Click(editor().Button4);
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(editor().Visible());
  EXPECT_EQ(HelpScrollBar()->value(), 0);
}

TEST_F(HandOverTest, TheTextBoxsRightClickMenuOpensTheOverviewOfTheStory) {
  Type(editor().Memo1, "Brama");
  QWidget* box = tk::testing::Widget(editor().Memo1);
  tk_test::OpenMenu(box, box->rect().center(),
                    [](QMenu& menu) { tk_test::Choose(menu, QString::fromUtf8("Przegląd historii")); });
  EXPECT_TRUE(tk_test::WaitFor([] { return Form4->Visible(); }, "the overview to open"));
  // EditorAmongHiddenWindows does not hide Form4, and the windows outlive the test, so it is
  // hidden here.
  Form4->Hide();
}

}  // namespace
}  // namespace talevorn::testing
