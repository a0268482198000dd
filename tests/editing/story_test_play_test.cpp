// The test play of the story being edited: the player gets the tables and
// variables its game file would give, and the editor gets its own back.

#include <gtest/gtest.h>

#include <string>

#include "editing_fixture.h"
#include "files/game_file.h"
#include "model/story.h"

namespace talevorn::testing {
namespace {

using StoryTestPlay = EditingTest;

// The end of play as the player makes it, and the document told.
void EndTestPlay(EditingDocument& document) {
  RestoreStory();
  CurrentEvent = SavedEvent;
  document.PlayEnded();
}

TEST_F(StoryTestPlay, GivesThePlayerWhatItsGameFileWouldAndTheEditorItsStoryBack) {
  document.TypePageText(0, std::string("Brama\r\nzamkni\xEAta\x1A i\0 tyle", 25));
  document.TypePageText(1, "Dalej");
  document.TypePageNumber(1, TargetEvent, "3");
  document.TypeTitle("Las\rciemny");
  document.TypeAuthor("Ja");
  document.TypeStateSaving(true);
  document.CommitForSave();
  document.Save(kProjectFormat, folder / "las.prj");
  document.LoadEvent(3);
  document.TypePageText(0, "Polana, nie zapisana");
  // Variables of an earlier game, which a test play must not leave changed.
  EventCount = 9;
  GameTitle = "inny";
  GameAuthor = "ktokolwiek";
  StateSavingFlag = kStateSavingOff;
  GameId = "inna";

  document.PlayStory();
  ASSERT_TRUE(document.Playing());
  StorySnapshot played = StorySnapshot::Take();
  EXPECT_EQ(played.texts[0], "Brama zamkni\xEAta  i  tyle");
  EXPECT_EQ(SavedEvent, 3);
  // Undo and redo wait for the end of play.
  document.Undo();
  document.Redo();
  EXPECT_EQ(StorySnapshot::Take(), played);
  EndTestPlay(document);
  EXPECT_FALSE(document.Playing());
  EXPECT_EQ(EventCount, 9);
  EXPECT_EQ(GameTitle, "inny");
  EXPECT_EQ(GameAuthor, "ktokolwiek");
  EXPECT_EQ(StateSavingFlag, kStateSavingOff);
  EXPECT_EQ(GameId, "inna");
  EXPECT_EQ(EventTexts(3, 0), "Polana, nie zapisana");  // committed before the play
  EXPECT_EQ(document.Page().texts[0], "Polana, nie zapisana");
  const StorySnapshot editor = StorySnapshot::Take();

  // What the game saved from the project and opened gives.
  document.CommitForSave();
  document.Save(kGameFormat, folder / "las.gra");
  ClearStory();
  ReadGameFile(folder / "las.gra");
  StorySnapshot opened = StorySnapshot::Take();
  opened.currentEvent = played.currentEvent;
  EXPECT_EQ(played, opened);
  EXPECT_EQ(opened.gameId, "las");
  EXPECT_EQ(opened.stateSavingFlag, kStateSavingOn);
  EXPECT_NE(editor.texts, opened.texts);
}

TEST_F(StoryTestPlay, AStoryOfNoProjectFilePlaysAsNoGameOfAnyFile) {
  document.TypePageText(0, "Początek");
  GameId = "las";
  document.PlayStory();
  EXPECT_EQ(GameId, "");
  EXPECT_EQ(StateSavingFlag, kStateSavingOff);
  EXPECT_EQ(EventCount, 1);
  EndTestPlay(document);
  EXPECT_EQ(GameId, "las");
}

}  // namespace
}  // namespace talevorn::testing
