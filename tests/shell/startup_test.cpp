// Start-up, the switching between the windows and shutdown, with the real
// editor, player and help windows and the toolkit's message loop.

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "backups/backups_window.h"
#include "editor/editor_window.h"
#include "help/help_window.h"
#include "history/history_window.h"
#include "overview/overview_window.h"
#include "model/story.h"
#include "player/player_window.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "shell/program_windows.h"
#include "story_builder.h"
#include "testplay/test_play_window.h"
#include "toolkit/application.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "waiting.h"
#include "windows_fixture.h"

namespace talevorn {
namespace {

namespace fs = std::filesystem;

// Which of the three windows are on screen.
struct Shown {
  bool editor, player, help;
  bool operator==(const Shown&) const = default;
};

// A window not built yet is not on screen either.
bool Visible(const tk::Form* form) { return form != nullptr && form->Visible(); }
Shown OnScreen() { return {Visible(Form1), Visible(Form2), Visible(Form3)}; }

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{editor " << s.editor << ", player " << s.player << ", help " << s.help << "}";
}

class StartupTest : public ::testing::Test {
 protected:
  // A game whose event 1 "Brama" offers "Wejdź", which leads to event 2.
  void SetUp() override {
    testing::WriteGame(game_, {.events = {{1, "Brama", {{"Wejdź", 0, 0, 0, 0, 2}}}, {2, "Dziedziniec", {}}},
                               .title = "Zamek",
                               .author = "Tester"});
    ClearStory();
    FirstActivationFlag = 0;
    tk::testing::ClearDialogAnswers();
  }

  void OpenTheGame() {
    tk::testing::AnswerNextDialog(game_, 2);
    Click(Form1->Button2);
  }

  // Runs the program's message loop; `during` acts inside it and ends with a
  // close request on the editor. Returns the loop's exit code. A loop that
  // goes on after that is a failure, ended by a watchdog.
  static int RunWith(const std::function<void()>& during) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      ADD_FAILURE() << "the program did not end";
      QCoreApplication::exit(1);
    });
    QTimer::singleShot(0, [&] {
      during();
      watchdog.start(10000);
    });
    return tk::Application::Instance().Run();
  }

  testing::ScratchFolder dir_;
  const std::string game_ = dir_ / "Zamek.gra";
};

TEST_F(StartupTest, StartsWithOnlyTheEditorShownCentredActiveAndTheStoryEmptied) {
  EventTexts(5, 0) = "left over";
  CurrentEvent = 7;
  ProgramWindows windows;
  EXPECT_EQ(OnScreen(), (Shown{false, false, false})) << "created hidden";
  EXPECT_EQ(tk::Application::Instance().MainForm(), Form1);

  const int exitCode = RunWith([] {
    EXPECT_EQ(OnScreen(), (Shown{true, false, false}));
    EXPECT_EQ(tk::testing::Window(*Form1)->frameGeometry().topLeft(), CentreOf(tk::testing::Window(*Form1)));
    EXPECT_TRUE(QTest::qWaitForWindowActive(tk::testing::Window(*Form1)));
    EXPECT_EQ(EventTexts(5, 0), "");
    EXPECT_EQ(CurrentEvent, 1);
    Click(Form1->Button5);
  });
  EXPECT_EQ(exitCode, 0);
}

// Only the editor keeps the first frame waiting: each other window comes on
// a pass of its own after it, hidden, and the dictionary after them all. A
// command that needs a window before then builds it there and then.
TEST_F(StartupTest, BuildsTheOtherWindowsAfterTheEditorsFirstFrame) {
  ProgramWindows windows;
  const tk::Form* const others[] = {Form2, Form3, Form4, Form5, Form6, Form7};
  for (const tk::Form* form : others) EXPECT_EQ(form, nullptr) << "built before the editor's first frame";
  EXPECT_FALSE(Form1->Spelling.Started());

  const int exitCode = RunWith([] {
    bool dictionaryBeforeWindows = false;
    const bool built = tk_test::WaitFor(
        [&] {
          const bool all = Form2 && Form3 && Form4 && Form5 && Form6 && Form7;
          if (!all && Form1->Spelling.Started()) dictionaryBeforeWindows = true;
          return all;
        },
        "the other windows to be built");
    EXPECT_TRUE(built);
    EXPECT_FALSE(dictionaryBeforeWindows) << "the dictionary is read after the windows are built";
    EXPECT_TRUE(tk_test::WaitFor([] { return Form1->Spelling.Started(); }, "the dictionary to be asked for"));
    EXPECT_EQ(OnScreen(), (Shown{true, false, false}));
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(Form5->Visible());
    EXPECT_FALSE(Form6->Visible());
    EXPECT_FALSE(Form7->Visible());
    Click(Form1->Button5);
  });
  EXPECT_EQ(exitCode, 0);
}

TEST_F(StartupTest, ACommandBeforeTheWindowsAreBuiltBuildsItsOwn) {
  ProgramWindows windows;
  const int exitCode = RunWith([] {
    ASSERT_EQ(Form3, nullptr) << "the help came before the editor's first frame";
    Click(Form1->Button4);
    ASSERT_NE(Form3, nullptr);
    EXPECT_EQ(OnScreen(), (Shown{true, false, true}));
    Click(Form1->Button5);
  });
  EXPECT_EQ(exitCode, 0);
}

// The editor and the player take turns; the help window stays beside either
// until it is closed.
TEST_F(StartupTest, SwitchesBetweenTheWindows) {
  const struct {
    const char* step;
    std::function<void()> act;
    Shown after;
  } steps[] = {
      {"Pomoc", [] { Click(Form1->Button4); }, {true, false, true}},
      {"a game opened", [this] { OpenTheGame(); }, {false, true, true}},
      {"the player's Koniec", [] { Click(Form2->Button13); }, {true, false, true}},
      {"Zamknij", [] { Click(Form3->Button1); }, {true, false, false}},
      {"a game opened again", [this] { OpenTheGame(); }, {false, true, false}},
      {"the player's close box", [] { tk::testing::Window(*Form2)->close(); }, {true, false, false}},
  };
  ProgramWindows windows;
  const int exitCode = RunWith([&] {
    for (const auto& step : steps) {
      step.act();
      EXPECT_EQ(OnScreen(), step.after) << "after " << step.step;
    }
    Click(Form1->Button5);
  });
  EXPECT_EQ(exitCode, 0);
}

TEST_F(StartupTest, ThePlayerComesBackForTheNextGameWhereTheUserLeftIt) {
  ProgramWindows windows;
  const QPoint moved(11, 13);
  const int exitCode = RunWith([&] {
    OpenTheGame();
    tk::testing::Window(*Form2)->move(moved);
    QApplication::processEvents();
    Click(Form2->Button13);
    OpenTheGame();
    EXPECT_EQ(tk::testing::Window(*Form2)->pos(), moved);
    Form1->Close();
  });
  EXPECT_EQ(exitCode, 0);
}

struct ClosingState {
  const char* name;
  bool helpOpen;
  bool playing;
  void (*close)();
  friend void PrintTo(const ClosingState& c, std::ostream* os) { *os << c.name; }
};

class ClosingTheEditor : public StartupTest, public ::testing::WithParamInterface<ClosingState> {};

// A close request on the editor ends the loop with 0 in every state, asks
// nothing and writes nothing; while a game is played the player's close
// procedure does not run, so the editor's stashed story is dropped.
TEST_P(ClosingTheEditor, EndsTheProgram) {
  const ClosingState& c = GetParam();
  int exitCode = -1;
  {
    ProgramWindows windows;
    exitCode = RunWith([&] {
      EventTexts(1, 0) = "the editor's story";
      if (c.helpOpen) Click(Form1->Button4);
      if (c.playing) {
        OpenTheGame();
        Click(Form2->Button1);
        EXPECT_EQ(CurrentEvent, 2);
      }
      c.close();
    });
  }
  // The loop has ended and the windows are gone; neither ran the player's close.
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty()) << "nothing is asked";
  if (c.playing) {
    EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Brama")) << "the stashed story was put back";
    EXPECT_EQ(CurrentEvent, 2);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator{}), 1) << "a file was written";
}

INSTANTIATE_TEST_SUITE_P(
    StartupTest, ClosingTheEditor,
    ::testing::Values(ClosingState{"EditingKoniec", false, false, [] { Click(Form1->Button5); }},
                      ClosingState{"EditingBesideHelpCloseBox", true, false,
                                   [] { tk::testing::Window(*Form1)->close(); }},
                      ClosingState{"PlayingTheProgramsCloseCommand", false, true, [] { Form1->Close(); }},
                      ClosingState{"PlayingBesideHelpTheProgramsCloseCommand", true, true, [] { Form1->Close(); }}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
