// The five commands and the first activation, with the file dialogs
// answered as the user would; what reaches the player or the help window
// only as far as the editor's requests.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "editor_alone.h"
#include "editor_fixture.h"
#include "toolkit/application.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "waiting.h"

namespace talevorn::testing {
namespace {

using EditorCommandsTest = EditorTest;

TEST_F(EditorCommandsTest, TheFirstActivationAloneClearsTheStory) {
  editor().Hide();
  // Zero puts the editor back before its first activation; Hide comes first so that Show below
  // activates it anew.
  FirstActivationFlag = 0;
  EventTexts(7, 0) = "sprzed startu";
  EventNumbers(9, 2, TargetEvent) = 4;
  CurrentEvent = 5;
  editor().Show();
  EXPECT_EQ(FirstActivationFlag, 1);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(EventTexts(7, 0), "");
  EXPECT_EQ(EventNumbers(9, 2, TargetEvent), 0);

  // With the flag at 1, two more activations follow, one by coming back from the help window and
  // one by Hide and Show. Neither may clear the text set here.
  EventTexts(7, 0) = "po starcie";
  Click(editor().Button4);  // the help window takes the focus...
  ASSERT_TRUE(Alone().help.Visible());
  tk::testing::Window(editor())->activateWindow();  // ...and the user comes back
  ASSERT_TRUE(tk_test::WaitUntilActive(tk::testing::Window(editor())));
  tk::Application::Instance().ProcessEvents();
  editor().Hide();
  editor().Show();
  EXPECT_EQ(EventTexts(7, 0), "po starcie");
  EXPECT_EQ(CurrentEvent, 1);
}

TEST_F(EditorCommandsTest, NowyEmptiesTheEditorAndKeepsWhatTheLastFileSet) {
  GoTo(4);
  Type(editor().Memo1, "Czwarte");
  Type(editor().Edit6, "5");
  Type(editor().Edit50, "Tytuł");
  Type(editor().Edit31, "Autor");
  Click(editor().CheckBox1);
  // The move stores event 4 in the story; what is typed next stays in the window alone, so Nowy
  // has both to empty.
  ClickUp();
  Type(editor().Memo1, "niezapisane");
  // These stand for values an opened file or an earlier dialog left; the expectations below sort
  // them into cleared (title and author) and kept.
  GameTitle = "z pliku";
  GameAuthor = "z pliku";
  StateSavingFlag = kStateSavingOn;
  EventCount = 12;
  GameId = "las";
  SavedEvent = 3;
  BackupTexts(2, 0) = "kopia";
  editor().OpenDialog1.FilterIndex = kGame;
  editor().SaveDialog1.FilterIndex = kGame;

  Click(editor().Button1);
  ExpectNoBox();
  EXPECT_FALSE(editor().CheckBox1.Checked());
  EXPECT_EQ(editor().Edit51.Text(), "1");
  EXPECT_EQ(editor().UpDown1.Position(), 1);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(GameTitle, "");
  EXPECT_EQ(GameAuthor, "");
  const EditorSnapshot now = Snapshot();
  for (std::size_t i = 0; i < now.fields.size(); ++i) {
    EXPECT_EQ(now.fields[i], i == 3 ? "1" : "") << "field " << i;  // [3] is Edit51
  }
  // The story tables are empty, yet EventCount below keeps 12: Nowy does not recount.
  EXPECT_EQ(LastUsedEvent(), 0);
  EXPECT_EQ(StateSavingFlag, kStateSavingOn);
  EXPECT_EQ(EventCount, 12);
  EXPECT_EQ(GameId, "las");
  EXPECT_EQ(SavedEvent, 3);
  EXPECT_EQ(BackupTexts(2, 0), "kopia");
  EXPECT_EQ(editor().OpenDialog1.FilterIndex, kGame);
  EXPECT_EQ(editor().SaveDialog1.FilterIndex, kGame);
}

TEST_F(EditorCommandsTest, AProjectSavedAndOpenedAgainComesBackWhole) {
  Type(editor().Memo1, "Brama zamku");
  Type(editor().Edit1, "Wejdź");
  Type(editor().Edit10, "3");
  Type(editor().Edit50, "Zamek");
  Type(editor().Edit31, "Anna Łęcka");
  Click(editor().CheckBox1);
  GoTo(3);
  Type(editor().Memo1, "Dziedziniec");
  // Saving turns 007 into the number 7 in the table, while the field keeps its text until a page
  // is loaded again.
  Type(editor().Edit6, "007");

  Save(PathOf("zamek.prj"), kProject);
  ExpectNoBox();
  // Event 2 is empty, but the count is the highest event in use, so it is 3 and stands in the
  // file's first line.
  EXPECT_EQ(EventCount, 3);
  EXPECT_EQ(EventNumbers(3, 1, TrueEvent1), 7);
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(editor().Edit6.Text(), "007");  // saving does not reload the page
  EXPECT_EQ(GameTitle, "");                 // nor touch what the last file set
  EXPECT_EQ(ReadBytes(PathOf("zamek.prj")).substr(0, 3), "3\r\n");

  // Emptying the editor first makes sure that what follows comes from the file and not from the
  // window.
  Click(editor().Button1);
  Open(PathOf("zamek.prj"), kProject);
  ExpectNoBox();
  EXPECT_EQ(editor().Edit50.Text(), "Zamek");
  // Texts with Polish letters are held in the encoding tk::Ansi gives; plain ASCII such as Zamek
  // is the same in both and needs no conversion.
  EXPECT_EQ(editor().Edit31.Text(), tk::Ansi("Anna Łęcka"));
  EXPECT_TRUE(editor().CheckBox1.Checked());
  // The save was made on event 3, but opening starts at event 1.
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(editor().Edit51.Text(), "1");
  EXPECT_EQ(editor().UpDown1.Position(), 1);
  EXPECT_EQ(editor().Memo1.Text(), "Brama zamku");
  EXPECT_EQ(editor().Edit1.Text(), tk::Ansi("Wejdź"));
  EXPECT_EQ(editor().Edit10.Text(), "3");
  EXPECT_EQ(EventTexts(3, 0), "Dziedziniec");
  EXPECT_EQ(GameTitle, "Zamek");
  EXPECT_EQ(EventCount, 3);
}

// Ties a command's button to the dialog it opens, so that one test serves opening and saving;
// dialog hands out OpenDialog1 or SaveDialog1 as a plain FileDialog.
struct DialogCommand {
  const char* name;
  tk::Button TForm1::*button;
  tk::FileDialog& (*dialog)(TForm1&);
  friend void PrintTo(const DialogCommand& c, std::ostream* os) { *os << c.name; }
};

class EachUseOfADialog : public EditorTest, public ::testing::WithParamInterface<DialogCommand> {};

TEST_P(EachUseOfADialog, StartsInTheWorkingFolderWithNoFileName) {
  tk::FileDialog& dialog = GetParam().dialog(editor());
  // Leftovers of an earlier use; the click must reset both even though the dialog is cancelled.
  dialog.FileName = "stary.prj";
  dialog.InitialDir = "/";
  tk::testing::CancelNextDialog();
  Click(editor().*GetParam().button);
  EXPECT_EQ(dialog.FileName, "");
  EXPECT_EQ(std::filesystem::path(dialog.InitialDir), folder());
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

INSTANTIATE_TEST_SUITE_P(EditorCommandsTest, EachUseOfADialog,
                         ::testing::Values(DialogCommand{"Otworz", &TForm1::Button2,
                                                         [](TForm1& e) -> tk::FileDialog& { return e.OpenDialog1; }},
                                           DialogCommand{"Zapisz", &TForm1::Button3,
                                                         [](TForm1& e) -> tk::FileDialog& { return e.SaveDialog1; }}),
                         RowName());

TEST_F(EditorCommandsTest, ACancelledOpenChangesNothingAndTheNextMoveCommits) {
  Type(editor().Memo1, "niezapisane");
  Type(editor().Edit6, "007");
  // Taken after typing, before anything is stored: the move at the end proves that the page was
  // still waiting to be committed.
  const EditorSnapshot before = Snapshot();
  tk::testing::CancelNextDialog();
  Click(editor().Button2);
  ExpectSameEditor(before);
  ClickUp();
  EXPECT_EQ(EventTexts(1, 0), "niezapisane");
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent1), 7);
}

// Saving commits the page and recounts before it asks for a file name, and cancelling takes
// neither back. A single number is enough to make event 6 a used one, so the count is 6.
TEST_F(EditorCommandsTest, ACancelledSaveStillCommitsAndCounts) {
  GoTo(6);
  Type(editor().Edit6, "007");
  tk::testing::CancelNextDialog();
  Click(editor().Button3);
  ExpectNoBox();
  EXPECT_EQ(EventNumbers(6, 1, TrueEvent1), 7);
  EXPECT_EQ(EventCount, 6);
  EXPECT_EQ(editor().Edit6.Text(), "007");
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

TEST_F(EditorCommandsTest, AFailingNumberStopsTheSaveBeforeTheDialog) {
  Type(editor().Edit6, "12a");
  // No recount gives -7, so finding it afterwards shows that the bad number stopped the command
  // before counting.
  EventCount = -7;
  Save(PathOf("nie.prj"), kProject);
  EXPECT_EQ(ShownError(), "'12a' is not a valid integer value.");
  EXPECT_EQ(EventCount, -7);
  EXPECT_FALSE(std::filesystem::exists(PathOf("nie.prj")));
}

// bytes is the whole expected file: count, title, author and state-saving line; a game file has
// one more line in front.
struct EmptySave {
  const char* name;
  int type;
  bool stateSaving;
  const char* bytes;
};
void PrintTo(const EmptySave& c, std::ostream* os) { *os << c.name; }

class AnEmptyStory : public EditorTest, public ::testing::WithParamInterface<EmptySave> {};

TEST_P(AnEmptyStory, IsSavedWithTheCountZeroAndTheEditorsOwnFlag) {
  if (GetParam().stateSaving) Click(editor().CheckBox1);
  // Set against the check box, so a save that took the flag of the last file would end in the
  // wrong line.
  StateSavingFlag = GetParam().stateSaving ? kStateSavingOff : kStateSavingOn;  // not what is saved
  EventCount = 9;
  Save(PathOf("pusta"), GetParam().type);
  ExpectNoBox();
  EXPECT_EQ(EventCount, 0);
  EXPECT_EQ(ReadBytes(PathOf("pusta")), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Types, AnEmptyStory,
                         ::testing::Values(EmptySave{"ProjectStateSavingOff", kProject, false, "0\r\n\r\n\r\n \r\n"},
                                           EmptySave{"ProjectStateSavingOn", kProject, true, "0\r\n\r\n\r\n  \r\n"},
                                           EmptySave{"GameStateSavingOff", kGame, false, ".\r\n0\r\n\r\n\r\n \r\n"},
                                           EmptySave{"GameStateSavingOn", kGame, true, ".\r\n0\r\n\r\n\r\n  \r\n"}),
                         RowName());

// tickedBefore differs from tickedAfter in the rows where the line must act and equals it where
// the box must be left alone.
struct FlagLine {
  const char* name;
  const char* line;
  bool tickedBefore;
  bool tickedAfter;
};
void PrintTo(const FlagLine& c, std::ostream* os) { *os << c.name; }

class TheStateSavingLine : public EditorTest, public ::testing::WithParamInterface<FlagLine> {};

TEST_P(TheStateSavingLine, SetsTheCheckBoxOnlyWhenOneOrTwoBlanks) {
  // A project without events: count 0, title T, author A, then the line under test.
  WriteBytes(PathOf("flaga.prj"), std::string("0\r\nT\r\nA\r\n") + GetParam().line + "\r\n");
  if (GetParam().tickedBefore) Click(editor().CheckBox1);
  Open(PathOf("flaga.prj"), kProject);
  ExpectNoBox();
  EXPECT_EQ(editor().CheckBox1.Checked(), GetParam().tickedAfter);
  // The line is kept as read even when the check box ignores it.
  EXPECT_EQ(StateSavingFlag, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Lines, TheStateSavingLine,
                         ::testing::Values(FlagLine{"OneBlankUnticks", " ", true, false},
                                           FlagLine{"TwoBlanksTick", "  ", false, true},
                                           FlagLine{"ALetterLeavesItTicked", "x", true, true},
                                           FlagLine{"ALetterLeavesItUnticked", "x", false, false},
                                           FlagLine{"AnEmptyLineLeavesItTicked", "", true, true},
                                           FlagLine{"ThreeBlanksLeaveItUnticked", "   ", false, false}),
                         RowName());

TEST_F(EditorCommandsTest, PomocAsksForTheHelpBesideTheEditor) {
  int requests = 0;
  editor().OnHelp = [&] { ++requests; };
  Click(editor().Button4);
  // The editor outlives this test, and the counting function refers to a local variable, so the
  // usual one is put back at once.
  editor().OnHelp = [] { Alone().help.Show(); };
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(editor().Visible());
  ExpectNoBox();
}

// The player is asked for once the game is read and the editor has hidden;
// the editor's own story waits in the backup tables.
TEST_F(EditorCommandsTest, AGameReadIsHandedOverToThePlayerWithTheEditorHidden) {
  WriteStory(PathOf("las.gra"), true);
  PrepareEditorWithWork();
  int requests = 0;
  // Both this and the empty gameText start at values that fail the test if the request never
  // comes.
  bool editorShown = true;
  std::string gameText;
  editor().OnPlayGame = [&] {
    ++requests;
    editorShown = editor().Visible();
    gameText = EventTexts(1, 0);
  };
  Open(PathOf("las.gra"), kGame);
  editor().OnPlayGame = [] { Alone().player.Show(); };
  ExpectNoBox();
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(editorShown);
  EXPECT_EQ(gameText, tk::Ansi("Początek"));
  // The editor's place and its own first text are looked for in the backup, because the game now
  // fills the story tables.
  EXPECT_EQ(SavedEvent, 3);
  EXPECT_EQ(BackupTexts(1, 0), "Pierwsza strona");
}

class AProjectThatFailsToOpen : public EditorTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AProjectThatFailsToOpen, LeavesTheEditorAsItWas) {
  const BadFile& c = GetParam();
  // A row whose bytes are / asks for a folder under that name; a row without bytes creates
  // nothing, for the missing file.
  if (c.bytes == "/") {
    std::filesystem::create_directory(PathOf(c.file));
  } else if (c.bytes) {
    WriteBytes(PathOf(c.file), *c.bytes);
  }
  PrepareEditorWithWork();
  const EditorSnapshot before = Snapshot();

  Open(PathOf(c.file), kProject);
  EXPECT_EQ(ShownError(), c.message);
  ExpectSameEditor(before);
  EXPECT_TRUE(editor().Visible());
  // The typed but unstored work has to survive the failure as well, which the next move shows.
  ExpectTheWorkIsCommittedByTheNextMove();
}

// AWordInTheSecondEvent fails after one event was read in full, so a reader writing straight into
// the story would be caught. AGameFile fails at its first line, where a point stands instead of
// the count.
INSTANTIATE_TEST_SUITE_P(
    Files, AProjectThatFailsToOpen,
    ::testing::Values(BadFile{"Missing", "brak.prj", std::nullopt, "File not found."},
                      BadFile{"AWordForANumber", "slowo.prj", "2\r\nTekst\r\nOpcja\r\nslowo\r\n",
                              "Invalid numeric input."},
                      BadFile{"AWordInTheSecondEvent", "drugie.prj",
                              "2\r\n" + ProjectEvent("Pierwsze z pliku") + "Drugie\r\nOpcja\r\n1\r\nzle\r\n",
                              "Invalid numeric input."},
                      BadFile{"AGameFile", "gra.prj", ".\r\n1\r\n", "Invalid numeric input."},
                      BadFile{"TooManyEvents", "duzo.prj", "10001\r\n" + ProjectEvent("Za dużo"), kTooManyEvents},
                      BadFile{"AFolder", "folder.prj", "/", "File access denied."}),
    RowName());

TEST_F(EditorCommandsTest, KoniecClosesTheEditorWithoutAskingOrSaving) {
  Type(editor().Memo1, "niezapisane");
  Click(editor().Button5);
  ExpectNoBox();
  EXPECT_FALSE(editor().Visible());
  EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

// Types the path into the real open dialog once it is up and presses Enter;
// a dialog still up after five seconds is closed.
void OpenInTheRealDialog(const std::string& path, int type) {
  // A queued answer would be given instead of showing the dialog.
  tk::testing::ClearDialogAnswers();
  EditorTest::editor().OpenDialog1.FilterIndex = type;
  // Click does not return while the modal dialog is open, so the typing runs from timers in the
  // dialog's own event loop; both are started before the click.
  QTimer typist;
  QObject::connect(&typist, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog == nullptr ? nullptr : dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Keys sent before the field has the focus could be lost; the next tick, 10 ms later, looks
    // again.
    if (name == nullptr || !dialog->isVisible() || !name->hasFocus()) return;
    // Stopped before typing, so that no later tick types the path twice.
    typist.stop();
    QTest::keyClicks(name, QString::fromStdString(path));
    QTest::keyClick(name, Qt::Key_Return);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    ADD_FAILURE() << "the open dialog did not take the typed path";
    // Without closing the dialog the click would not return and the test would hang. As a local,
    // the guard ends with the function when the path was taken in time.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  typist.start(10);
  guard.start(5000);
  Click(EditorTest::editor().Button2);
}

// A device is refused like every file that is not a story, whether the
// seam answers the dialog or the user types it there: the dialog keeps a
// name that exists as typed instead of adding the type's extension.

struct Device {
  const char* name;
  const char* path;
  friend void PrintTo(const Device& c, std::ostream* os) { *os << c.name; }
};

struct FileType {
  const char* name;
  int type;
  friend void PrintTo(const FileType& c, std::ostream* os) { *os << c.name; }
};

class ADevice : public EditorTest, public ::testing::WithParamInterface<std::tuple<Device, FileType>> {};

// Goes twice over each device, first with the prepared answer and then through the real dialog;
// the page and the story must come through both unchanged.
TEST_P(ADevice, IsRefusedAsItIsChosen) {
  const std::string device = std::get<0>(GetParam()).path;
  const int type = std::get<1>(GetParam()).type;
  PrepareEditorWithWork();
  const EditorSnapshot before = Snapshot();
  Open(device, type);
  EXPECT_EQ(ShownError(), "File access denied.");
  OpenInTheRealDialog(device, type);
  EXPECT_EQ(editor().OpenDialog1.FileName, device);
  EXPECT_EQ(ShownError(), "File access denied.");
  EXPECT_TRUE(editor().Visible());
  ExpectSamePageAndStory(before);
}

// Two devices with two file types make four cases. /dev/zero gives bytes without end and /dev/null
// none, so a reader sees both extremes.
INSTANTIATE_TEST_SUITE_P(EditorCommandsTest, ADevice,
                         ::testing::Combine(::testing::Values(Device{"DevZero", "/dev/zero"},
                                                              Device{"DevNull", "/dev/null"}),
                                            ::testing::Values(FileType{"Projekt", kProject}, FileType{"Gra", kGame})),
                         RowPairName());

}  // namespace
}  // namespace talevorn::testing
