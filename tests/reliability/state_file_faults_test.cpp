// The player's "Zapisz" and "Otwórz" pointed at a FIFO that nobody reads or
// writes: each returns at once with the file message, and play goes on.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conditions.h"
#include "model/story.h"
#include "program_under_test.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

namespace fs = std::filesystem;

class PlayerStateFaults : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { testing::EndProgram(); }

  void SetUp() override {
    testing::StartWithEditorShown();
    // Answers and boxes left by an earlier test would otherwise be taken for this one's.
    tk::testing::ClearDialogAnswers();
    testing::TakeBoxes();
    const std::string game = (folder_ / "las.gra").string();
    testing::WriteGame(game, {.events = {{1, "Brama", {}}}, .title = "Las", .author = "Ja", .stateSaving = true});
    // With the tables cleared, the game being played must have come from the file.
    ClearStory();
    // The answer is queued before the click, because the click is what brings up the dialog.
    tk::testing::AnswerNextDialog(game, 2);
    testing::Click(Form1->Button2);
    ASSERT_TRUE(Form2->Visible()) << "the game is not played";
  }

  void TearDown() override {
    tk::testing::ClearDialogAnswers();
    // TearDown also runs after a failed ASSERT in SetUp, when the player may never have been
    // shown.
    if (Form2->Visible()) Form2->Close();
  }

  // Must stay declared before folder_, which is initialised from it.
  testing::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.path();
};

struct StateCommand {
  const char* name;
  // A pointer to member lets a row name its button without needing a Form2 when the table is
  // built.
  tk::Button TForm2::*button;
  std::string message;
  friend void PrintTo(const StateCommand& c, std::ostream* os) { *os << c.name; }
};

class AStateCommandOnAFifoWithNoPeer : public PlayerStateFaults, public ::testing::WithParamInterface<StateCommand> {};

TEST_P(AStateCommandOnAFifoWithNoPeer, ReturnsAtOnce) {
  const std::string fifo = (folder_ / "stan.sav").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  tk::testing::AnswerNextDialog(fifo);
  {
    // The block ends the watchdog's life right after the click, so the checks below are not timed.
    const testing::ReturnsWithin watchdog(1);
    testing::Click(Form2->*GetParam().button);
  }
  const std::vector<tk::testing::ShownBox> boxes = testing::TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, tk::testing::ShownBox::Kind::Error);
  EXPECT_EQ(boxes[0].text, GetParam().message);
  EXPECT_TRUE(Form2->Visible());
  EXPECT_EQ(CurrentEvent, 1);
  // A save must not have put a regular file in the FIFO's place.
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Error 6 is ENXIO on Linux, which a non-blocking open for writing gives on a FIFO without a
// reader.
INSTANTIATE_TEST_SUITE_P(PlayerStateFaults, AStateCommandOnAFifoWithNoPeer,
                         ::testing::Values(StateCommand{"Zapisz", &TForm2::Button11, "I/O error 6."},
                                           StateCommand{"Otworz", &TForm2::Button10, "File access denied."}),
                         testing::RowName());

}  // namespace
}  // namespace talevorn
