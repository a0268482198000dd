// No lost work: the story kept in a journal in the user's state folder as
// the editor is used, typing included, marked saved once it is saved as a
// project or emptied, kept when the program ends with work not saved, and
// offered back at the next start once, also after the program was killed
// right after a move.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bytes.h"
#include "backups/backups_window.h"
#include "editor/editor_window.h"
#include "overview/overview_window.h"
#include "files/project_file.h"
#include "model/story.h"
#include "player/player_window.h"
#include "keeping/opened_file.h"
#include "keeping/story_journal.h"
#include "program_windows_suite.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "shell/program_windows.h"
#include "shell/unsaved_work.h"
#include "story_builder.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "user_driver.h"
#include "waiting.h"

namespace talevorn {
namespace {

namespace fs = std::filesystem;
using tk_test::Click;
using tk_test::Retype;
using tk_test::Type;

// The page's text typed over, then the up-down's upper arrow.
void Move(const char* text) {
  Retype(Form1->Memo1, text);
  // The arrow commits the page before turning it: after a fresh SetUp the first Move stores event
  // 1 and leaves CurrentEvent at 2, the next one stores event 2.
  tk_test::ClickUpArrow(Form1->UpDown1);
}

// Drives the real windows, which the suite shares, with an UnsavedWork made anew for each start.
// Tests act through the controls and then ask Kept() what a next start would find. Calling SetUp
// again within a test plays that next start: the windows are emptied, while folder_ and the
// journals in it stay. The members are public because the case tables' functions use them from
// outside the class.
class UnsavedWorkTest : public testing::ProgramWindowsSuite {
 public:
  void SetUp() override {
    // The old follower goes first, so that hiding the windows, resetting the story and "Nowy"
    // below are not taken for the author's doings and written to its journal.
    unsaved_.reset();
    Form2->Hide();
    Form1->Hide();
    FirstActivationFlag = 0;
    testing::ResetStory();
    Form1->Show();
    Click(Form1->Button1);  // "Nowy": an empty page, as after start-up
    // Made only after "Nowy", on an editor already empty, so the emptying itself is not followed.
    unsaved_ = std::make_unique<UnsavedWork>(*windows_, state_);
    // Answers queued before SetUp are lost here; a test that starts again has to queue its answer
    // after the call.
    tk::testing::ClearDialogAnswers();
    tk::testing::TakeShownBoxes();
  }

  void TearDown() override {
    // The windows outlive this object, so it has to take its handler off them when it goes; the
    // check below sees to that.
    unsaved_.reset();
    EXPECT_FALSE(windows_->OnStoryChanged) << "the windows are no longer followed";
    tk::testing::ClearDialogAnswers();
  }

  // The program gone as a crash leaves it: what the next start would offer,
  // played into the tables; none when nothing unsaved is kept.
  std::optional<KeptStory> Kept() {
    // The journal must be let go before it can be found as an orphan. Afterwards unsaved_ is null,
    // and a test needs SetUp before it can use it again.
    unsaved_.reset();
    if (!fs::exists(state_)) return std::nullopt;
    for (StoryJournal& orphan : StoryJournal::TakeOrphans(PrivateFolder::Open(state_))) {
      // Replay fills the event tables even when the journal then proves to be saved, so after a
      // result of none the tables may still have changed.
      KeptStory kept = orphan.Replay();
      if (orphan.Unsaved()) return kept;
    }
    return std::nullopt;
  }

  // The bytes of every journal file in the state folder, together.
  std::string JournalBytes() const {
    // Good for seeing that something was written and how much: the order of the entries is not
    // fixed, so the bytes are compared as a whole or by size. Folders without a journal, such as
    // the backups, are passed over.
    std::string bytes;
    if (!fs::exists(state_)) return bytes;
    for (const fs::directory_entry& entry : fs::directory_iterator(state_)) {
      if (fs::exists(entry.path() / "journal")) bytes += testing::ReadBytes(entry.path() / "journal");
    }
    return bytes;
  }

  // Type 1 saves a project and type 2 a game. The answer is queued before the click because the
  // dialog opens inside it.
  static void Save(const std::string& path, int type) {
    tk::testing::AnswerNextDialog(path, type);
    Click(Form1->Button3);
  }

  testing::ScratchFolder folder_;
  // Two levels that do not exist at first. A spawned program given folder_/state as XDG_STATE_HOME
  // keeps its work in this same folder.
  const std::string state_ = folder_ / "state/talevorn";
  // Declared last and so destroyed first, while the folder it writes to is still there.
  std::unique_ptr<UnsavedWork> unsaved_;
};

// One thing the author does and what must be left of it. firstText is not looked at when kept is
// false, so those cases pass an empty one.
struct KeepCase {
  const char* name;
  std::function<void(UnsavedWorkTest&)> act;
  bool kept;
  const char* firstText;  // event 1's text in the kept file, UTF-8
  friend void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }
};

class Keeping : public UnsavedWorkTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(Keeping, FollowsWhatTheEditorDoes) {
  const KeepCase& c = GetParam();
  c.act(*this);
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
  const std::optional<KeptStory> kept = Kept();
  // Fatal, because a case that expects a kept story reads through the optional below.
  ASSERT_EQ(kept.has_value(), c.kept);
  if (!c.kept) return;
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi(c.firstText));
  // The text is checked twice: in the tables the replay filled, and in the summary that comes back
  // with it.
  EXPECT_EQ(kept->firstText, tk::Ansi(c.firstText));
}


INSTANTIATE_TEST_SUITE_P(
    Commands, Keeping,
    ::testing::Values(
        KeepCase{"AMoveThatChangesTheStory", [](UnsavedWorkTest&) { Move("Brama"); }, true, "Brama"},
        KeepCase{"AMoveThatChangesNothing", [](UnsavedWorkTest&) { tk_test::ClickUpArrow(Form1->UpDown1); }, false, ""},
        KeepCase{"AMoveByNumber",
                 [](UnsavedWorkTest&) {
                   Retype(Form1->Memo1, "Numer");
                   Retype(Form1->Edit51, "40");
                   // Return in the number box goes to event 40, which commits event 1 on the way
                   // just as the arrow does.
                   tk_test::PressKey(Form1->Edit51, Qt::Key_Return);
                 },
                 true, "Numer"},
        KeepCase{"ZapiszCancelled",
                 [](UnsavedWorkTest&) {
                   Retype(Form1->Memo1, "Anulowane");
                   // No move is made and no file is written, yet the typed text has to be in the
                   // journal once the dialog is cancelled.
                   tk::testing::CancelNextDialog();
                   Click(Form1->Button3);
                 },
                 true, "Anulowane"},
        KeepCase{"ZapiszAsAProjectRemovesIt",
                 [](UnsavedWorkTest& t) {
                   Move("Brama");
                   UnsavedWorkTest::Save(t.folder_ / "zamek.prj", 1);
                 },
                 false, ""},
        KeepCase{"ZapiszAsAGameKeepsIt",
                 [](UnsavedWorkTest& t) {
                   Move("Brama");
                   // A game is not the file an author works on, so saving one must leave the story
                   // marked as not saved.
                   UnsavedWorkTest::Save(t.folder_ / "zamek.gra", 2);
                 },
                 true, "Brama"},
        KeepCase{"NowyRemovesIt",
                 [](UnsavedWorkTest&) {
                   Move("Brama");
                   Click(Form1->Button1);
                 },
                 false, ""},
        KeepCase{"NowyUndoneKeepsItAgain",
                 [](UnsavedWorkTest&) {
                   Move("Brama");
                   Click(Form1->Button1);
                   // Undoing "Nowy" brings the story back, and the journal, already marked as
                   // having nothing to keep, must count it as unsaved again.
                   tk_test::PressKey(Form1->Memo1, Qt::Key_Z, Qt::ControlModifier);
                 },
                 true, "Brama"},
        KeepCase{"NowyThenAMove",
                 [](UnsavedWorkTest&) {
                   Move("Brama");
                   Click(Form1->Button1);
                   // "Nowy" went back to event 1, so this text lands there and not in event 2.
                   Move("Po nowym");
                 },
                 true, "Po nowym"},
        KeepCase{"AMoveAfterASave",
                 [](UnsavedWorkTest& t) {
                   Move("Brama");
                   UnsavedWorkTest::Save(t.folder_ / "zamek.prj", 1);
                   // The page is at event 2 since the first move. The save marked the journal
                   // saved and this move makes it unsaved again, while event 1 still holds
                   // "Brama".
                   Move("Dziedziniec");
                 },
                 true, "Brama"},
        KeepCase{"TypingWithoutAMove",
                 [](UnsavedWorkTest& t) {
                   Type(Form1->Memo1, "Tylko wpisane");
                   // Called directly, so the case does not hang on the pause that starts it in
                   // use; TypingIsKeptOnceTheAuthorPausesWithoutAMove covers that.
                   t.unsaved_->KeepTyping();
                 },
                 true, "Tylko wpisane"},
        KeepCase{"TheEndWithThePageNotCommitted",
                 [](UnsavedWorkTest& t) {
                   Type(Form1->Memo1, "Niezatwierdzone");
                   Click(Form1->Button5);
                   // The page was never committed, so the last keeping has to read it from the
                   // controls.
                   t.unsaved_->KeepAtEnd();
                 },
                 true, "Niezatwierdzone"},
        KeepCase{"TheEndWithOnlyATitle",
                 [](UnsavedWorkTest& t) {
                   // A title alone is work too: the story is kept although event 1 is empty, hence
                   // true with an empty text.
                   Type(Form1->Edit50, "Tytuł");
                   Click(Form1->Button5);
                   t.unsaved_->KeepAtEnd();
                 },
                 true, ""},
        KeepCase{"TheEndWithNothingChanged",
                 [](UnsavedWorkTest& t) {
                   Click(Form1->Button5);
                   t.unsaved_->KeepAtEnd();
                 },
                 false, ""},
        KeepCase{"TheEndAfterASave",
                 [](UnsavedWorkTest& t) {
                   Retype(Form1->Memo1, "Zapisane");
                   UnsavedWorkTest::Save(t.folder_ / "zamek.prj", 1);
                   Click(Form1->Button5);
                   t.unsaved_->KeepAtEnd();
                 },
                 false, ""},
        KeepCase{"TheEndWithABadNumberOnThePage",
                 [](UnsavedWorkTest& t) {
                   Type(Form1->Memo1, "Z błędem");
                   // "1x" is not a number, so the page cannot be committed as it stands. The text
                   // must be kept all the same, and without a box.
                   Type(Form1->Edit10, "1x");
                   Click(Form1->Button5);
                   t.unsaved_->KeepAtEnd();
                 },
                 true, "Z błędem"}),
    testing::RowName());

TEST_F(UnsavedWorkTest, TheKeptCopyLeavesEventCountToTheUsersFiles) {
  // A count this story cannot have, as it holds a single event: any recount by the move or by
  // KeepCopy would show.
  EventCount = 77;
  Move("Brama");
  unsaved_->KeepCopy();
  EXPECT_EQ(EventCount, 77);
  ASSERT_TRUE(Kept());
}

TEST_F(UnsavedWorkTest, TheKeptStoryHasTheEditorsTitleAuthorAndCheckBox) {
  Type(Form1->Edit50, "Zamek");
  Type(Form1->Edit31, "Anna");
  Click(Form1->CheckBox1);
  Move("Brama");
  ASSERT_TRUE(Kept());
  // These globals are read after Kept() has replayed the journal, so they show what was written
  // there and not just what was typed.
  EXPECT_EQ(GameTitle, "Zamek");
  EXPECT_EQ(GameAuthor, "Anna");
  EXPECT_EQ(StateSavingFlag, kStateSavingOn);
  // The mask leaves the nine read, write and search bits, so a set-group-ID bit taken from the
  // parent folder does not matter.
  EXPECT_EQ(fs::status(state_).permissions() & fs::perms::all, fs::perms::owner_all)
      << "the state folder is the user's alone";
  for (const fs::directory_entry& entry : fs::directory_iterator(state_)) {
    EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_all) << entry.path();
  }
}

TEST_F(UnsavedWorkTest, TypingIsKeptOnceTheAuthorPausesWithoutAMove) {
  Type(Form1->Memo1, "Pisane");
  const std::string before = JournalBytes();
  // Nothing here calls KeepTyping or moves the page; the journal must grow by the follower's own
  // doing.
  ASSERT_TRUE(tk_test::WaitFor([&] { return JournalBytes() != before; }, "the typing in the journal"));
  ASSERT_TRUE(Kept());
  EXPECT_EQ(EventTexts(1, 0), "Pisane");
}

TEST_F(UnsavedWorkTest, AMoveAppendsInProportionToThePageNotTheStory) {
  Move("Brama");
  // Put straight into the tables, 299 events of 1000 bytes, about 299,000 in all, so that writing
  // the whole story could not pass for writing a page.
  for (int e = 2; e <= 300; ++e) EventTexts(e, 0) = std::string(1000, 'x');
  Click(Form1->Button5);
  unsaved_->KeepAtEnd();
  SetUp();
  tk::testing::AnswerNextQuestion(true);
  ASSERT_TRUE(unsaved_->OfferRestore());
  // Measured after the end, the new start and the restore, so that what those write is not counted
  // as the move's.
  const std::string before = JournalBytes();
  Move("Zmienione");
  const std::size_t appended = JournalBytes().size() - before.size();
  EXPECT_GT(appended, std::string("Zmienione").size());
  // The limit is the length of one filler text: a move that wrote even one of the other events
  // would go over it.
  EXPECT_LT(appended, 1000u) << "a move wrote more than its page";
}

TEST_F(UnsavedWorkTest, AFolderThatCannotBeMadeIsShownOnceAndTheMovesGoOn) {
  // A plain file stands where the parent folder belongs, so state/talevorn cannot be made.
  testing::WriteBytes(folder_ / "state", "a file where the folder should be");
  Move("Pierwsza");
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // rfind from position 0 matches only at the start; what follows the fixed words is left open.
  EXPECT_EQ(tk::Utf8(boxes[0].text).rfind("Niezapisanej historii nie udało się zachować w ", 0), 0u)
      << tk::Utf8(boxes[0].text);
  EXPECT_EQ(CurrentEvent, 2) << "the move went on";
  // The follower must remember that it has spoken: this move cannot be kept either, yet it shows
  // no box and still turns the page.
  Move("Druga");
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty()) << "said once";
  EXPECT_EQ(CurrentEvent, 3);
}

struct RestoreCase {
  const char* name;
  const char* button;  // the question's button the user clicks
  const char* pageText;  // Memo1 afterwards, UTF-8
  friend void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }
};

// The program killed right after a move, in a process of its own, then
// started again here and the question answered on the real box.
class AfterAKill : public UnsavedWorkTest, public ::testing::WithParamInterface<RestoreCase> {
 public:
  // Runs the program with the hook until it reports its move, then kills it.
  void RunAndKillAfterTheMove() {
    // The child adds talevorn to this path itself, which makes it state_, where Kept() and the
    // next start look.
    const std::string state = "XDG_STATE_HOME=" + (folder_ / "state");
    const std::string home = "HOME=" + folder_.path();
    const std::string runtime = "XDG_RUNTIME_DIR=" + folder_.path();
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", state, home, runtime};
    std::vector<char*> environment;
    for (std::string& variable : env) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = KILLED_AFTER_MOVE;
    char* argv[] = {program.data(), nullptr};

    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes into the pipe, and its copy of the read end is closed.
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);

    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Ends at the first full line, at the deadline or when the child closes its output; poll waits
    // a second at most, so the deadline is looked at in between.
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{output[0], POLLIN, 0};
      if (::poll(&ready, 1, 1000) <= 0) continue;
      char bytes[64];
      const ssize_t got = ::read(output[0], bytes, sizeof bytes);
      // The parent closed its own write end after the spawn; otherwise a child that died early
      // would never give the end of file that stops the loop here.
      if (got <= 0) break;
      said.append(bytes, static_cast<std::size_t>(got));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(output[0]);
    // The whole output is compared, so the child may print nothing else before it is killed.
    ASSERT_EQ(said, "moved\n") << "the program did not report its move within 60 seconds";
    // A child that had ended by itself could have kept its work on the way out, and the test would
    // then show nothing about a kill.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was killed, not ended";
  }
};

TEST_P(AfterAKill, TheMoveIsKeptAndTheNextStartAsksOnce) {
  RunAndKillAfterTheMove();
  // Also stops the test if the helper failed, since a fatal check in there returns only from the
  // helper. Looking does not use the journal up: OfferRestore below must still find it.
  ASSERT_TRUE(Kept());
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Zapisane przed awarią")) << "the committed page survived the kill";
  EXPECT_EQ(GameTitle, "Awaria");

  // The next start: the editor up, empty, then the one question.
  SetUp();
  std::string asked;
  // Set up before OfferRestore, which does not return until the box is answered. The button is
  // found by its object name.
  tk_test::OnNextModal answer([&](QWidget& dialog) {
    asked = static_cast<QMessageBox&>(dialog).text().toStdString();
    dialog.findChild<QAbstractButton*>(GetParam().button)->click();
  });
  unsaved_->OfferRestore();
  ASSERT_TRUE(answer.Acted()) << "no question came up";
  // Looked for in pieces, because the time in the question differs from run to run.
  EXPECT_NE(asked.find("Znaleziono niezapisaną historię z "), std::string::npos) << asked;
  EXPECT_NE(asked.find("Pierwsze zdarzenie: „Zapisane przed awarią”"), std::string::npos) << asked;
  EXPECT_NE(asked.find("Liczba zdarzeń: 1."), std::string::npos) << asked;
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), GetParam().pageText);
  // Whichever answer was given, the story must not be offered a second time.
  EXPECT_FALSE(unsaved_->OfferRestore());
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty()) << "asked again";
}

INSTANTIATE_TEST_SUITE_P(Answers, AfterAKill,
                         ::testing::Values(RestoreCase{"Tak", "Tak", "Zapisane przed awarią"},
                                           RestoreCase{"Nie", "Nie", ""}),
                         testing::RowName());

// Its times old enough that "Otwórz" copies its bytes aside (where the file
// system keeps them finer than whole seconds).
bool Settled(const std::string& path) {
  struct stat st {};
  // A file that is not there is not settled, so a caller that waits goes on waiting.
  if (::stat(path.c_str(), &st) != 0) return false;
  timespec now = TimeNow();
  constexpr long kSettledWithRoom = 2 * kSettledFineNanoseconds;
  // Takes the margin off the time, borrowing a second when the nanoseconds do not reach. With a
  // margin of 20,000,000 and 5,000,000 on the clock, the second goes down by one and the
  // nanoseconds become 985,000,000. This holds while the margin is under a second.
  if (now.tv_nsec >= kSettledWithRoom) {
    now.tv_nsec -= kSettledWithRoom;
  } else {
    now.tv_sec -= 1;
    now.tv_nsec += 1'000'000'000 - kSettledWithRoom;
  }
  const auto before = [&](const timespec& t) {
    return t.tv_sec < now.tv_sec || (t.tv_sec == now.tv_sec && t.tv_nsec < now.tv_nsec);
  };
  // Both times count: a rename or a change of mode can move the status time and leave the
  // modification time alone.
  return before(st.st_mtim) && before(st.st_ctim);
}

void OpenProject(const std::string& path) {
  tk::testing::AnswerNextDialog(path, 1);
  Click(Form1->Button2);
}

// "Otwórz" of a project saved a while ago, whatever then becomes of the
// file, a move, and a crash: the restore gives the story as it was opened,
// with the move.
TEST_F(UnsavedWorkTest, AnOpenedStoryIsKeptWhateverBecomesOfItsFile) {
  const std::string path = folder_ / "zamek.prj";
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"left as it was", [] {}},
      {"written over", [&] { testing::WriteBytes(path, "1\r\nZepsuty\r\n"); }},
      {"replaced by another story",
       [&] {
         testing::WriteProject(folder_ / "inny.prj", {{{1, "Inna", {}}}, "Inna", "", false});
         // The rename puts a different file under the same name, where the case before it writes
         // new content to the path.
         fs::rename(folder_ / "inny.prj", path);
       }},
      {"removed", [&] { fs::remove(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written afresh in each round, since the round before may have spoilt or removed it; the wait
    // that follows lets its times grow old enough again.
    testing::WriteProject(path, {{{1, "Brama", {}}, {2, "Dziedziniec", {}}}, "Zamek", "", false});
    ASSERT_TRUE(tk_test::WaitFor([&] { return Settled(path); }, "the file's last change settled"));
    OpenProject(path);
    ASSERT_EQ(EventTexts(2, 0), "Dziedziniec");
    // After the opening and before the move: what is restored may not depend on what the path
    // holds by then.
    c.change();
    Move("Zmieniona brama");
    const std::optional<KeptStory> kept = Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(EventTexts(1, 0), "Zmieniona brama");
    EXPECT_EQ(EventTexts(2, 0), "Dziedziniec") << "the story as it was opened";
    EXPECT_EQ(kept->fields.title, "Zamek");
    // Kept() has already let the follower go, so the folder can be cleared from under it before
    // the next round starts.
    fs::remove_all(state_);
    SetUp();
  }
}

TEST_F(UnsavedWorkTest, NowyAndOtworzBackUpOnlyWorkNotSaved) {
  const std::string path = folder_ / "zamek.prj";
  const std::string backups = state_ + "/backups";
  const auto count = [&] {
    // The folder for backups may not exist before the first one, which counts as none.
    return fs::exists(backups) ? std::distance(fs::directory_iterator(backups), fs::directory_iterator()) : 0;
  };
  Move("Brama");
  Save(path, 1);
  OpenProject(path);
  // Three stories are left behind up to the check: the saved one, the one just opened and the
  // empty one. None differs from a file or holds anything.
  Click(Form1->Button1);
  OpenProject(path);
  EXPECT_EQ(count(), 0) << "a story saved or empty is no work to back up";
  Type(Form1->Edit50, "Zamek");
  OpenProject(path);
  // The title was neither committed nor saved when "Otwórz" replaced the story. The number of
  // backups is left open.
  EXPECT_GT(count(), 0) << "the title typed is";
}

TEST_F(UnsavedWorkTest, RestoredTheStoryStandsAsOtworzWouldOpenIt) {
  Type(Form1->Edit50, "Zamek");
  Move("Brama");
  Move("Dziedziniec");
  Click(Form1->Button5);
  unsaved_->KeepAtEnd();
  SetUp();
  tk::testing::AnswerNextQuestion(true);
  unsaved_->OfferRestore();
  // Two moves had left the author at event 3; the restored story opens at event 1, as a file does.
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(Form1->Edit51.Text(), "1");
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), "Brama");
  EXPECT_EQ(Form1->Edit50.Text(), "Zamek");
  EXPECT_EQ(EventTexts(2, 0), "Dziedziniec");
  // Still not saved to a file of the user's: it stays kept.
  EXPECT_TRUE(Kept());
}

TEST_F(UnsavedWorkTest, NieIsNotAskedAgain) {
  Move("Stara historia");
  // No KeepAtEnd before this, so the journal is as a program that stopped without its orderly end
  // leaves it.
  SetUp();
  tk::testing::AnswerNextQuestion(false);
  unsaved_->OfferRestore();
  EXPECT_EQ(Form1->Memo1.Text(), "");
  EXPECT_FALSE(unsaved_->OfferRestore());
  // "Nie" must clear the journal as well as the question, or a later start would offer the story
  // again.
  EXPECT_FALSE(Kept());
}

TEST_F(UnsavedWorkTest, NothingKeptNothingAsked) {
  EXPECT_FALSE(unsaved_->OfferRestore());
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
  EXPECT_FALSE(Kept());
}


// "Kopie zapasowe" as the author reaches it: Ctrl+Shift+B in the editor or
// the overview's button, the keyboard in the list.
class BackupsWindowTest : public UnsavedWorkTest {
 public:
  static std::string Cell(int row, int column) {
    // As the tests read them, column 1 is the file or the reason for the backup, 2 the title, 3
    // the number of events and 4 the first event's text.
    return tk::Utf8(tk::testing::ListText(Form7->ListView1, row, column));
  }
  static void OpenFromTheEditor() {
    tk_test::PressKey(Form1->Memo1, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(tk_test::WaitFor([] { return Form7->Visible(); }, "Kopie zapasowe shown"));
    // Being visible is not enough: keys sent to the list need the window active.
    ASSERT_TRUE(tk_test::WaitFor([] { return tk_test::ActiveNow(*Form7); }, "Kopie zapasowe active"));
  }
  void TearDown() override {
    // The suite's windows live on from test to test, so one left open would stand in the way of
    // the next.
    Form7->Hide();
    Form4->Hide();
    UnsavedWorkTest::TearDown();
  }
};

TEST_F(BackupsWindowTest, AProjectSavedOverAsAGameIsPutBackByteForByte) {
  const std::string path = folder_ / "zamek.prj";
  Move("Brama");
  Save(path, 1);
  const std::string project = testing::ReadBytes(path);
  Move("Dziedziniec");
  // The same path, now written as a game: the project's bytes survive only in the backup made
  // before the write.
  Save(path, 2);
  ASSERT_NE(testing::ReadBytes(path), project) << "saved over as a game";

  OpenFromTheEditor();
  EXPECT_EQ(Cell(0, 1), "zamek.prj");
  // One event, as in the project; the story saved over it already had two, so this row is the
  // older content.
  EXPECT_EQ(Cell(0, 3), "1");
  EXPECT_EQ(Cell(0, 4), "Brama");
  Click(Form7->Button2);
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(tk::Utf8(boxes[0].text), "Przywrócono plik " + path + ".");
  EXPECT_EQ(testing::ReadBytes(path), project) << "the project is back as it was";
  EXPECT_EQ(Cell(0, 1), "zamek.prj") << "the game file it replaced is kept in its turn";
  EXPECT_EQ(Cell(1, 1), "zamek.prj");
}

TEST_F(BackupsWindowTest, WorkThatNowyLeftUnsavedOpensFromTheOverviewWithEnter) {
  Type(Form1->Edit50, "Zamek");
  Move("Brama");
  // The page is at event 2 and this is not committed; "Nowy" has to take it into the backup, which
  // makes the count of events below 2.
  Retype(Form1->Memo1, "Wpisane przed Nowy");
  Click(Form1->Button1);
  ASSERT_EQ(Form1->Memo1.Text(), "");

  tk_test::PressKey(Form1->Memo1, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(tk_test::WaitFor([] { return Form4->Visible(); }, "the overview shown"));
  Click(Form4->Button6);
  ASSERT_TRUE(tk_test::WaitFor([] { return Form7->Visible(); }, "Kopie zapasowe shown"));
  EXPECT_EQ(Cell(0, 1), "(niezapisana) Nowy");
  EXPECT_EQ(Cell(0, 2), "Zamek");
  EXPECT_EQ(Cell(0, 3), "2");
  // Return in the list opens the backup without a row being picked first, and the window closes
  // itself.
  tk_test::PressKey(Form7->ListView1, Qt::Key_Return);
  EXPECT_FALSE(Form7->Visible());
  EXPECT_EQ(tk::Utf8(Form1->Memo1.Text()), "Brama");
  EXPECT_EQ(Form1->Edit50.Text(), "Zamek");
  EXPECT_EQ(EventTexts(2, 0), "Wpisane przed Nowy") << "the typing before Nowy is in the backup";
}

TEST_F(BackupsWindowTest, NieMovesTheKeptStoryToTheBackups) {
  Move("Odrzucona");
  SetUp();
  tk::testing::AnswerNextQuestion(false);
  // False although a story was found: the result tells whether one was restored, not whether one
  // was offered.
  EXPECT_FALSE(unsaved_->OfferRestore());
  OpenFromTheEditor();
  EXPECT_EQ(Cell(0, 1), "(niezapisana) Nie");
  EXPECT_EQ(Cell(0, 4), "Odrzucona");
  tk_test::PressKey(Form7->Button1, Qt::Key_Escape);
  EXPECT_FALSE(Form7->Visible());
}

}  // namespace
}  // namespace talevorn
