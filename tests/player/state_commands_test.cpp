/*
 * Drives the player's save and load buttons with the answer for their file dialog queued
 * beforehand, then compares the story tables, the screen and the message boxes. Each test starts
 * from a freshly opened castle game and an empty scratch folder. The hand-written state files hold
 * one value a line: the game's identity, the event number, then the flags of what has happened. A
 * file that does not fit the game ends in a message, a failed read or write in the error display,
 * and in both cases the position has to stay as it was.
 */
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "player_window_fixture.h"
#include "row_name.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

using Kind = tk::testing::ShownBox::Kind;

class StateCommandsTest : public PlayerWindowTest {
 protected:
  // State saving is passed explicitly because OpenGame switches it off by default, and these tests
  // work through the save and load buttons.
  void SetUp() override {
    PlayerWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    OpenGame(kStateSavingOn);
  }

  std::string PathOf(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name)).toStdString();
  }

  // The answer must be queued before the click, since the dialog opens and takes it while the
  // click is handled. Load follows the same order.
  void Save(const std::string& path) {
    tk::testing::AnswerNextDialog(path);
    Click(player().Button11);
  }
  void Load(const std::string& path) {
    tk::testing::AnswerNextDialog(path);
    Click(player().Button10);
  }

  // Binary mode keeps the "\r\n" as written on every platform; text mode could turn the line feed
  // into another pair.
  static void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << "\r\n";
  }

  // Goes to the key (3), back to the gate (1) and into the hall (2).
  void PlayToTheHallWithTheKey() {
    Click(player().Button4);
    Click(player().Button1);
    Click(player().Button1);
    ASSERT_EQ(CurrentEvent, 2);
  }

  // Compares the controls with the tables, not with CurrentEvent, so a position that changed
  // without being redrawn is noticed. The hall (2) and the key (3) share the caption of their
  // first option, so only the text tells these two apart.
  void ExpectScreenShows(std::int32_t e) {
    EXPECT_EQ(player().Memo1.Text(), EventTexts(e, 0));
    EXPECT_EQ(player().Button1.Caption(), EventTexts(e, 1));
  }

  // GoogleTest builds a new fixture for each test, so files do not carry over from one test to the
  // next; the folder is deleted with the object.
  QTemporaryDir folder_;
};

TEST_F(StateCommandsTest, SavedPositionComesBackAfterMovingOn) {
  PlayToTheHallWithTheKey();
  const std::string path = PathOf("zamek.sav");
  Save(path);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(CurrentEvent, 2) << "saving does not move";

  Click(player().Button9);  // restart: nothing has happened any more
  // The key's flag has to be 0 here, otherwise the 1 expected after loading could be left over
  // from before the save.
  ASSERT_EQ(Visited(3), 0);
  Load(path);

  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(Visited(1), 1);
  EXPECT_EQ(Visited(2), 1);
  EXPECT_EQ(Visited(3), 1);
  EXPECT_EQ(Visited(4), 0);
  ExpectScreenShows(2);
  EXPECT_TRUE(OnScreen(player().Button2)) << "the chest opens with the loaded key";
  EXPECT_EQ(player().Caption(), tk::Ansi("Zamek nad jeziorem     Autor: Anna Łęcka"));
  EXPECT_TRUE(OnScreen(player().Button10));
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
}

// The file names event 3 but has only 0 after its first flag, so the 1 in Visited(3) can only come
// from the load itself marking the event it goes to.
TEST_F(StateCommandsTest, LoadedEventIsMarkedAsHappened) {
  const std::string path = PathOf("hall.sav");
  WriteLines(path, {"zamek", "3", "1", "0", "0", "0"});
  Load(path);
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(Visited(3), 1);
  ExpectScreenShows(3);
}

struct RefusedCase {
  const char* name;
  std::vector<std::string> lines;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

// The test stands in the hall with events 3 and 4 not yet happened, while the complete files ask
// for event 3 with every flag at 1. Anything taken over before the refusal would therefore show as
// a moved position or a set flag.
class ARefusedState : public StateCommandsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ARefusedState, ChangesNothing) {
  Click(player().Button1);
  ASSERT_EQ(CurrentEvent, 2);
  const std::string path = PathOf("refused.sav");
  WriteLines(path, GetParam().lines);
  Load(path);
  const std::vector<tk::testing::ShownBox> boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, Kind::Message);
  EXPECT_EQ(boxes[0].text, tk::Ansi("Błąd w pliku"));
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(Visited(3), 0);
  EXPECT_EQ(Visited(4), 0);
  ExpectScreenShows(2);
}

// The identity must match exactly: a capital letter or a trailing blank is enough to refuse. Event
// numbers 0 and 10001 fall on either side of the accepted range. A file that ends after the
// identity is refused with the same message, whereas an unreadable number goes to the error
// display, as AFileFailure expects.
INSTANTIATE_TEST_SUITE_P(StateCommandsTest, ARefusedState,
                         ::testing::Values(RefusedCase{"AnotherGame", {"wieza", "3", "1", "1", "1", "1"}},
                                           RefusedCase{"AnotherLetterCase", {"Zamek", "3", "1", "1", "1", "1"}},
                                           RefusedCase{"ATrailingBlank", {"zamek ", "3", "1", "1", "1", "1"}},
                                           RefusedCase{"Event0", {"zamek", "0", "1", "1", "1", "1"}},
                                           RefusedCase{"EventAboveTheTables", {"zamek", "10001", "1", "1", "1", "1"}},
                                           RefusedCase{"CutShortAfterTheIdentity", {"zamek"}}),
                         RowName());

// Each dialog needs its own queued cancel, so the two are set one click apart. The empty folder
// shows that the cancelled save created no file.
TEST_F(StateCommandsTest, CancelledDialogsDoNothing) {
  Click(player().Button1);
  tk::testing::CancelNextDialog();
  Click(player().Button11);
  tk::testing::CancelNextDialog();
  Click(player().Button10);
  EXPECT_EQ(CurrentEvent, 2);
  ExpectScreenShows(2);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path().toStdString()));
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
}

// The command is a pointer to a button member, which lets one test body run both load and save
// failures.
struct FailureCase {
  const char* name;
  tk::Button TForm2::*command;
  const char* file;  // in the test's folder
  std::string message;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class AFileFailure : public StateCommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AFileFailure, ReachesTheErrorDisplay) {
  // The file's event and first flag are good; the bad number comes after them.
  WriteLines(PathOf("broken.sav"), {"zamek", "3", "0", "x", "1", "1"});
  // Moving to the hall makes the current event 2, so it differs from the 3 in broken.sav. A load
  // that stored values as it read them would be caught by the comparisons below.
  Click(player().Button1);
  const std::int32_t event = CurrentEvent;
  // The whole table is kept, not single flags, so a change to any entry made before the bad line
  // was reached is found.
  const VisitedFlags visited = VisitedTable();
  tk::testing::AnswerNextDialog(PathOf(GetParam().file));
  Click(player().*GetParam().command);
  const std::vector<tk::testing::ShownBox> boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, Kind::Error);
  EXPECT_EQ(boxes[0].text, GetParam().message);
  // Neither a refusal nor dalej follows: the screen still shows the hall,
  // and the position is still the one it shows.
  ExpectScreenShows(2);
  EXPECT_TRUE(player().Visible());
  EXPECT_EQ(CurrentEvent, event);
  EXPECT_TRUE(VisitedTable() == visited) << "a flag changed";
  // The next option leads where its caption says: back to the gate.
  Click(player().Button1);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    StateCommandsTest, AFileFailure,
    ::testing::Values(FailureCase{"LoadingAMissingFile", &TForm2::Button10, "missing.sav", "File not found."},
                      FailureCase{"LoadingABadNumber", &TForm2::Button10, "broken.sav", "Invalid numeric input."},
                      FailureCase{"SavingIntoAMissingFolder", &TForm2::Button11, "none/zamek.sav",
                                  "Invalid filename."}),
    RowName());

}  // namespace
}  // namespace talevorn::testing
