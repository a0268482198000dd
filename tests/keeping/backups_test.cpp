// The backups: a replaced file kept byte for byte and put back so, a story
// left unsaved kept as a project file, listed newest first with what the
// window shows, and no more than the bounds allow, the oldest going first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bytes.h"
#include "files/file_error.h"
#include "files/game_file.h"
#include "files/private_folder.h"
#include "files/project_file.h"
#include "keeping/backups.h"
#include "keeping/kept_project.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetStory(); }

  // Must stay declared before home_, which is opened inside it.
  testing::ScratchFolder scratch_;
  PrivateFolder home_ = PrivateFolder::Open(scratch_ / "talevorn");
};

TEST_F(BackupsTest, AReplacedFileIsKeptByteForByteAndPutBackAtItsPlace) {
  EventTexts(1, 0) = "Stara brama";
  EventTexts(2, 0) = "Stary dziedziniec";
  const std::string path = scratch_ / "zamek.prj";
  EventCount = 2;
  WriteProjectFile(path, "Zamek", "Anna", false);
  const std::string old = ReadBytes(path);
  // The tables now differ from the file, so a backup that read the file into them to describe it
  // would be noticed.
  testing::ResetStory();
  EventTexts(1, 0) = "W tabelach";

  Backups backups(home_);
  backups.AddReplacedFile(path);
  // A path with no file behind it adds no entry and raises no error; the list below still has one.
  backups.AddReplacedFile(scratch_ / "nie-ma-takiego.prj");
  EXPECT_EQ(EventTexts(1, 0), "W tabelach") << "describing the file left the story alone";
  const std::vector<Backup> list = backups.List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].replacedPath, path);
  EXPECT_EQ(list[0].name, "zamek.prj");
  EXPECT_EQ(list[0].title, "Zamek");
  EXPECT_EQ(list[0].events, 2);
  EXPECT_EQ(list[0].firstText, "Stara brama");
  EXPECT_TRUE(list[0].project);
  EXPECT_EQ(ReadBytes(backups.PathOf(list[0])), old);

  // Gives PutBack something to undo. The escape ends at "p", which is no hex digit, so \xB9 is a
  // single byte.
  WriteBytes(path, "zast\xB9piony");
  backups.PutBack(list[0]);
  EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(BackupsTest, AReplacedGameFileIsKeptAsAGame) {
  EventTexts(1, 0) = "Gra";
  const std::string path = scratch_ / "zamek.gra";
  EventCount = 1;
  WriteGameFile(path, "Zamek", "Anna", false);
  Backups backups(home_);
  backups.AddReplacedFile(path);
  ASSERT_EQ(backups.List().size(), 1u);
  // The kind is kept with the copy, and the bytes are those of the game file, not a conversion to
  // a project.
  EXPECT_FALSE(backups.List()[0].project);
  EXPECT_EQ(ReadBytes(backups.PathOf(backups.List()[0])), ReadBytes(path));
}

TEST_F(BackupsTest, AStoryLeftUnsavedIsAProjectFileOfTheTables) {
  EventTexts(1, 0) = "Niezapisana";
  // Event 2 stays empty, yet the backup counts 3 events: the count runs to the last event with
  // text, not over the filled ones.
  EventTexts(3, 0) = "Trzecie";
  Backups backups(home_);
  backups.AddStory({"Tytu\xB3", "Anna", true}, "Nowy");
  const std::vector<Backup> list = backups.List();
  ASSERT_EQ(list.size(), 1u);
  // No file was replaced, so there is no path to put this one back to, and the name is the one
  // passed to AddStory.
  EXPECT_EQ(list[0].replacedPath, "");
  EXPECT_EQ(list[0].name, "Nowy");
  EXPECT_EQ(list[0].events, 3);
  EXPECT_EQ(list[0].title, "Tytu\xB3");
  // Emptied first, so that the texts and title checked below can come only from the copy.
  testing::ResetStory();
  ReadProjectFile(backups.PathOf(list[0]));
  EXPECT_EQ(EventTexts(3, 0), "Trzecie");
  EXPECT_EQ(GameTitle, "Tytu\xB3");
}

// A copy is written with the events "Zapisz" would write, and EventCount,
// which belongs to the user's own files, is as it was, also after a failure.
TEST_F(BackupsTest, AKeptProjectLeavesTheEventCountAsItWas) {
  EventTexts(3, 0) = "Trzecie";
  // Deliberately not the 3 events the story has, so that a count left changed by the writing would
  // show. The copy itself must hold 3, as the read at the end confirms.
  EventCount = 7;
  WriteKeptProject(home_, "kopia.prj", {"Zamek", "Anna", false});
  EXPECT_EQ(EventCount, 7);
  // A folder already holding the name makes the write fail, which tests the way out through the
  // exception.
  home_.Subfolder("folder.prj");
  EXPECT_THROW(WriteKeptProject(home_, "folder.prj", {}), FileError);
  EXPECT_EQ(EventCount, 7) << "the count as it was after the failed copy";
  testing::ResetStory();
  ReadProjectFile(home_.PinnedPathOf("kopia.prj"));
  EXPECT_EQ(EventCount, 3);
  EXPECT_EQ(EventTexts(3, 0), "Trzecie");
}

TEST_F(BackupsTest, TheNewestAreKeptWithinTheCountAndTheBytes) {
  // Room for 3 copies and 1048576 bytes; with stories this small only the count matters, so copies
  // 1 and 2 go.
  Backups byCount(home_, 3, 1 << 20);
  for (int i = 1; i <= 5; ++i) {
    EventTexts(1, 0) = "Kopia " + std::to_string(i);
    byCount.AddStory({}, "Nowy");
  }
  std::vector<std::string> firsts;
  for (const Backup& backup : byCount.List()) firsts.push_back(backup.firstText);
  EXPECT_EQ(firsts, (std::vector<std::string>{"Kopia 5", "Kopia 4", "Kopia 3"}));
  EXPECT_EQ(home_.Subfolder("backups").List().size(), 6u) << "a story and an info file each, nothing else";

  // The texts differ in one digit only, so the copies are equally large and twice this size holds
  // exactly two. The limit of 50 is out of reach, so the bytes decide: adding copy 6 to copies 3,
  // 4 and 5 pushes out 3 and 4.
  const std::uint64_t one = byCount.List()[0].bytes;
  Backups byBytes(home_, 50, one * 2);
  EventTexts(1, 0) = "Kopia 6";
  byBytes.AddStory({}, "Nowy");
  firsts.clear();
  for (const Backup& backup : byBytes.List()) firsts.push_back(backup.firstText);
  EXPECT_EQ(firsts, (std::vector<std::string>{"Kopia 6", "Kopia 5"}));
}

}  // namespace
}  // namespace talevorn
