// A story named on the command line, opened by the program's start-up with
// the real windows: after the editor's first activation, as "Otwórz" would
// open it, and with the error display and the empty editor when it cannot
// be read.

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "help/help_window.h"
#include "model/story.h"
#include "player/player_window.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "shell/command_line.h"
#include "shell/program_windows.h"
#include "shell/unsaved_work.h"
#include "toolkit/application.h"
#include "story_builder.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"
#include "user_driver.h"
#include "waiting.h"

namespace talevorn {
namespace {

// Each row writes a story file, or none, passes its path through the command line parser and runs
// the whole start-up on the result. The test body then blocks in RunKeepingUnsavedWork, so the
// checks sit in a timer callback queued beforehand, which the event loop calls once it runs. That
// callback polls until the expected window, title or error box appears, inspects the forms and the
// story's globals, and closes the editor to end the loop. The story, Form1 and Form2 are global,
// so every row first resets what the one before it left.
enum class Opens { Player, Editor, ErrorDisplay };

struct NamedCase {
  const char* name;
  const char* file;  // in the test's folder
  // What is written is chosen apart from the file's name, so that the two can disagree, as in the
  // row with a project inside "zamek.gra". With Nothing no file is made and the path does not
  // exist.
  enum class Holds { Game, Project, Nothing } holds;
  Opens opens;
  const char* message;  // of the error display
  // GoogleTest finds this by the argument's type and prints the row's name instead of its raw
  // bytes.
  friend void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }
};

class AStoryNamedOnTheCommandLine : public ::testing::TestWithParam<NamedCase> {
 protected:
  // The flag at 0 makes the editor's next activation count as the first. Boxes still recorded from
  // an earlier test are taken and dropped, or they would be counted as this row's.
  void SetUp() override {
    ClearStory();
    FirstActivationFlag = 0;
    tk::testing::TakeShownBoxes();
  }
};

const testing::StorySpec kStory{.events = {{1, "Brama", {{"Wejdź", 0, 0, 0, 0, 2}}}, {2, "Dziedziniec", {}}},
                                .title = "Zamek",
                                .author = "Tester"};

TEST_P(AStoryNamedOnTheCommandLine, OpensOnceTheEditorIsUp) {
  const NamedCase& c = GetParam();
  const testing::ScratchFolder folder;
  const std::string path = folder / c.file;
  if (c.holds == NamedCase::Holds::Game) testing::WriteGame(path, kStory);
  if (c.holds == NamedCase::Holds::Project) testing::WriteProject(path, kStory);
  // Clears what writing the file may have left in the globals, so that "Brama" can only be found
  // later if the file was really read.
  ClearStory();
  EventTexts(5, 0) = "left over";  // what the first activation empties

  // The option and its value stand before the path, so the parser must skip both and not take
  // "offscreen" for the file.
  const StartUp start = [&] {
    std::ostringstream out, err;
    return ReadCommandLine({"talevorn", "-platform", "offscreen", path}, out, err);
  }();
  ASSERT_FALSE(start.exitStatus);
  ASSERT_EQ(start.file, path);

  // The start-up keeps unsaved work in the user's state folder: here the test's own.
  ASSERT_EQ(::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1), 0);
  ProgramWindows windows;
  std::vector<tk::testing::ShownBox> boxes;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    ADD_FAILURE() << "the program did not end";
    QCoreApplication::exit(1);
  });
  QTimer::singleShot(0, [&] {
    // Each poll moves the newly shown boxes into the outer list, so that one seen in an early poll
    // still counts in the checks after the loop.
    const auto opened = [&] {
      for (tk::testing::ShownBox& box : tk::testing::TakeShownBoxes()) boxes.push_back(box);
      switch (c.opens) {
        case Opens::Player:
          return Form2 != nullptr && Form2->Visible();
        case Opens::Editor:
          return Form1->Edit50.Text() == tk::Ansi("Zamek");
        case Opens::ErrorDisplay:
          return !boxes.empty();
      }
      return false;
    };
    if (tk_test::WaitFor(opened, "the file to be opened")) {
      tk_test::Settle();
      EXPECT_EQ(Form1->Visible(), c.opens != Opens::Player);
      EXPECT_EQ(Form2->Visible(), c.opens == Opens::Player);
      EXPECT_EQ(EventTexts(5, 0), "") << "the first activation came first";
      switch (c.opens) {
        case Opens::Player:
          EXPECT_FALSE(Form1->Spelling.Started()) << "a game played from the start reads no dictionary";
          EXPECT_EQ(CurrentEvent, 1);
          EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Brama"));
          // The expected id is the file's name less its last four characters: "Zamek.GRA" has 9,
          // which leaves the 5 of "Zamek". Every row that opens the player has an ending of that
          // length.
          EXPECT_EQ(GameId, std::string(c.file).substr(0, std::string(c.file).size() - 4));
          EXPECT_EQ(Form2->Memo1.Text(), tk::Ansi("Brama"));
          break;
        case Opens::Editor:
          EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Brama"));
          EXPECT_EQ(Form1->Memo1.Text(), tk::Ansi("Brama"));
          EXPECT_EQ(Form1->Edit31.Text(), tk::Ansi("Tester"));
          break;
        case Opens::ErrorDisplay:
          ASSERT_EQ(boxes.size(), 1u);
          EXPECT_EQ(boxes[0].kind, tk::testing::ShownBox::Kind::Error);
          EXPECT_EQ(boxes[0].text, c.message);
          EXPECT_EQ(EventTexts(1, 0), "") << "the editor's story is the empty one";
          EXPECT_EQ(Form1->Memo1.Text(), "");
          break;
      }
      // The editor reads it once it is on screen, after the game if there is one.
      if (c.opens == Opens::Player) tk_test::Click(Form2->Button13);
      EXPECT_TRUE(tk_test::WaitFor([] { return Form1->Spelling.Started(); }, "the dictionary's reading to start"));
    }
    Form1->Close();
    // Armed only now, so the 10 s measure the closing alone and not the time the file took to
    // open.
    watchdog.start(10000);
  });
  EXPECT_EQ(RunKeepingUnsavedWork(tk::Application::Instance(), windows, start.file), 0);
  ::unsetenv("XDG_STATE_HOME");
  // The error row has checked its box already. The message reads the front box only when the
  // expectation fails, and then the list is not empty.
  if (c.opens != Opens::ErrorDisplay) {
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  }
}

// "Zamek.txt" and "zamek" have no ending that tells the kind, so the content decides. For
// "zamek.gra" the ending wins: the project inside is read as a game and fails with the numeric
// error.
INSTANTIATE_TEST_SUITE_P(
    NamedFile, AStoryNamedOnTheCommandLine,
    ::testing::Values(
        NamedCase{"GameByItsName", "Zamek.gra", NamedCase::Holds::Game, Opens::Player, ""},
        NamedCase{"GameByANameInCapitals", "Zamek.GRA", NamedCase::Holds::Game, Opens::Player, ""},
        NamedCase{"ProjectByItsName", "zamek.prj", NamedCase::Holds::Project, Opens::Editor, ""},
        NamedCase{"GameByItsFirstLine", "Zamek.txt", NamedCase::Holds::Game, Opens::Player, ""},
        NamedCase{"ProjectByItsFirstLine", "zamek", NamedCase::Holds::Project, Opens::Editor, ""},
        NamedCase{"MissingFile", "brak.prj", NamedCase::Holds::Nothing, Opens::ErrorDisplay, "File not found."},
        NamedCase{"ProjectNamedAsAGame", "zamek.gra", NamedCase::Holds::Project, Opens::ErrorDisplay,
                  "Invalid numeric input."}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
