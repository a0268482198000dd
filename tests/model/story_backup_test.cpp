#include "model/story_backup.h"

#include <gtest/gtest.h>

#include "model/story.h"

namespace talevorn {
namespace {

// The editor's story of two events, with its variables, before an operation replaces it.
class StoryBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearStory();
    EventTexts(1, 0) = "Brama";
    EventNumbers(1, 1, TargetEvent) = 2;
    EventTexts(10000, 8) = "Ostatnia";
    EventCount = 2;
    GameTitle = "Las";
    GameAuthor = "Ja";
    StateSavingFlag = kStateSavingOn;
    CurrentEvent = 1;
    GameId = "las";
  }

  // What a reader that fails part-way leaves: some of the new story and its variables.
  static void ReplaceStoryPartly() {
    ClearStory();
    EventTexts(1, 0) = "Inna";
    EventNumbers(5, 2, TrueEvent1) = 7;
    EventCount = 40;
    GameTitle = "Inny";
    GameAuthor.clear();
    StateSavingFlag = " ";
  }
};

TEST_F(StoryBackupTest, AnOperationThatFailsGivesTheStoryAndItsVariablesBack) {
  {
    StoryBackup backup;
    ReplaceStoryPartly();
    CurrentEvent = 3;
    GameId = "inna";
  }
  EXPECT_EQ(EventTexts(1, 0), "Brama");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 2);
  EXPECT_EQ(EventTexts(10000, 8), "Ostatnia");
  EXPECT_EQ(EventNumbers(5, 2, TrueEvent1), 0);
  EXPECT_EQ(EventCount, 2);
  EXPECT_EQ(GameTitle, "Las");
  EXPECT_EQ(GameAuthor, "Ja");
  EXPECT_EQ(StateSavingFlag, kStateSavingOn);
  // Only the story and those four are the backup's.
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(GameId, "inna");
}

TEST_F(StoryBackupTest, AnOperationThatKeepsWhatItMadeChangesNothingAfterIt) {
  {
    StoryBackup backup;
    ReplaceStoryPartly();
    backup.Keep();
  }
  EXPECT_EQ(EventTexts(1, 0), "Inna");
  EXPECT_EQ(EventNumbers(5, 2, TrueEvent1), 7);
  EXPECT_EQ(EventTexts(10000, 8), "");
  EXPECT_EQ(EventCount, 40);
  EXPECT_EQ(GameTitle, "Inny");
  EXPECT_EQ(StateSavingFlag, " ");
  EXPECT_EQ(BackupTexts(1, 0), "Brama") << "the backup tables hold the story put aside";
}

}  // namespace
}  // namespace talevorn
