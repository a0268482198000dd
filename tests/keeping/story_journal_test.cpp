// One journal per running program: each locked while it lives, taken as an
// orphan only once its program is gone; what it keeps played back over its
// copy, a torn last record dropped; nothing taken that is not the program's.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bytes.h"
#include "files/private_folder.h"
#include "files/project_file.h"
#include "keeping/opened_file.h"
#include "keeping/story_journal.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Builds the state of one event with its text in cell 0 and event + 1 as the first number of row
// 1. StateOf(1, ...) therefore carries a 2, which the replay test reads back through
// EventNumbers(1, 1, 1), so numbers are checked along with texts.
EventState StateOf(std::int32_t event, const std::string& text) {
  EventState state{event, {}};
  state.cells.texts[0] = text;
  state.cells.numbers[1] = {event + 1, 0, 0, 0, 0};
  return state;
}

class StoryJournalTest : public ::testing::Test {
 protected:
  // The story lives in tables shared by the whole program, so what one test left there would
  // otherwise count as replayed in the next.
  void SetUp() override { testing::ResetStory(); }

  // Takes the orphans only for as long as the loop runs. The vector dies with the loop and lets go
  // of the journals, so a TakeOrphans right after this call can take the same ones again.
  std::vector<std::string> OrphanNames() const {
    std::vector<std::string> names;
    for (const StoryJournal& orphan : StoryJournal::TakeOrphans(home_)) names.push_back(orphan.Name());
    return names;
  }

  ScratchFolder scratch_;
  // Opened inside scratch_, which must therefore stay declared before it.
  PrivateFolder home_ = PrivateFolder::Open(scratch_ / "talevorn");
};

TEST_F(StoryJournalTest, TwoProgramsKeepTwoJournalsAndNeitherIsAnOrphanWhileItRuns) {
  // Held in an optional so that the test can end one program with reset() while the other goes on.
  std::optional<StoryJournal> first = StoryJournal::Start(home_);
  std::optional<StoryJournal> second = StoryJournal::Start(home_);
  EXPECT_NE(first->Name(), second->Name());
  first->Append({"Pierwszy", "", false}, {StateOf(1, "Pierwszy")});
  second->Append({"Drugi", "", false}, {StateOf(1, "Drugi")});
  EXPECT_EQ(home_.Folders().size(), 2u);
  EXPECT_TRUE(OrphanNames().empty()) << "a running program's story was offered";

  // Copied out now, because the optional is empty after reset().
  const std::string gone = first->Name();
  first.reset();  // as a crash leaves it: the folder stays, the lock goes
  ASSERT_EQ(OrphanNames(), std::vector<std::string>{gone});
  // Kept in a variable this time: while these live, the next TakeOrphans must come back empty.
  std::vector<StoryJournal> orphans = StoryJournal::TakeOrphans(home_);
  ASSERT_EQ(orphans.size(), 1u);
  EXPECT_TRUE(StoryJournal::TakeOrphans(home_).empty()) << "taken twice at once";
  // Replay fills the shared story tables and returns the fields beside them, so both are checked.
  const KeptStory kept = orphans[0].Replay();
  EXPECT_EQ(EventTexts(1, 0), "Pierwszy") << "each journal holds its own program's story";
  EXPECT_EQ(kept.fields.title, "Pierwszy");
  orphans[0].Discard();
  EXPECT_EQ(home_.Folders(), std::vector<std::string>{second->Name()});
}

TEST_F(StoryJournalTest, ReplayIsTheCopyWithTheJournalOverIt) {
  StoryJournal journal = StoryJournal::Start(home_);
  EXPECT_FALSE(journal.Unsaved());
  EventTexts(1, 0) = "Kopia";
  EventTexts(3, 0) = "Zostaje";
  // \xB3 is a single byte above ASCII. The title has to come back byte for byte, with no
  // conversion on the way to the disk or from it.
  journal.WriteCopy({"Tytu\xB3", "Anna", true}, true);
  // The records are laid out to show which source wins: event 1 is in the copy and the journal,
  // event 3 only in the copy, and event 40 only in the journal, twice, where the later record must
  // win.
  journal.Append({"Nowy tytu\xB3", "Anna", false}, {StateOf(1, "Zmienione"), StateOf(40, "Dalej")});
  journal.Append({"Nowy tytu\xB3", "Anna", false}, {StateOf(40, "Jeszcze dalej")});
  EXPECT_TRUE(journal.Unsaved());

  // Emptied first, so that whatever the tables hold below can only have come from the journal's
  // folder.
  testing::ResetStory();
  const KeptStory kept = journal.Replay();
  EXPECT_EQ(EventTexts(1, 0), "Zmienione");
  EXPECT_EQ(EventNumbers(1, 1, 1), 2);
  EXPECT_EQ(EventTexts(3, 0), "Zostaje");
  EXPECT_EQ(EventTexts(40, 0), "Jeszcze dalej");
  EXPECT_EQ(GameTitle, "Nowy tytu\xB3");
  // The copy was written with state saving on and the later records with it off, so the fields
  // follow the last record just as the events do.
  EXPECT_EQ(StateSavingFlag, kStateSavingOff);
  // Only events 1, 3 and 40 hold anything, so this is the highest event number and not a tally.
  EXPECT_EQ(kept.events, 40);
  EXPECT_EQ(kept.firstText, "Zmienione");
  EXPECT_TRUE(journal.Unsaved());

  // A copy of that story: the same story, from the copy alone.
  journal.WriteCopy(kept.fields, true);
  testing::ResetStory();
  journal.Replay();
  EXPECT_EQ(EventTexts(40, 0), "Jeszcze dalej");
  // A new copy starts the journal afresh: the two earlier records are gone and only the base is
  // left. Its arguments match this test's second WriteCopy, which was made with true. Records left
  // behind would be played over a copy that already holds them.
  EXPECT_EQ(ReadBytes(scratch_ / ("talevorn/" + journal.Name() + "/journal")), EncodeBase(true, 2));
  for (const std::string& name : home_.Subfolder(journal.Name()).List()) {
    // The word struct is needed, since stat is also the name of the function called below.
    struct stat st {};
    ASSERT_EQ(::stat((scratch_ / ("talevorn/" + journal.Name() + "/" + name)).c_str(), &st), 0);
    // The mask strips the file type bits and leaves the permissions, which must be read and write
    // for the owner and nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name << " is the user's alone";
  }
}

TEST_F(StoryJournalTest, ACrashBetweenANewCopyAndItsJournalKeepsTheOldStoryWhole) {
  StoryJournal journal = StoryJournal::Start(home_);
  EventTexts(1, 0) = "Stara";
  journal.WriteCopy({}, true);
  journal.Append({}, {StateOf(2, "Stara druga")});
  // "Otwórz" of another story got as far as its copy, then the program died.
  testing::ResetStory();
  EventTexts(1, 0) = "Nowa";
  EventCount = 1;
  // Written past the journal, which still names the first copy as its base. Replay has to go by
  // that base and not by the newest copy in the folder.
  WriteProjectFile(scratch_ / ("talevorn/" + journal.Name() + "/copy-2.prj"), "", "", false);
  testing::ResetStory();
  journal.Replay();
  EXPECT_EQ(EventTexts(1, 0), "Stara");
  // Event 2 exists only in the old story's record. Played over the new copy, it would stand beside
  // "Nowa" in event 1.
  EXPECT_EQ(EventTexts(2, 0), "Stara druga") << "no mixture of the two stories";
}

TEST_F(StoryJournalTest, ATornLastRecordIsDroppedAndTheOnesBeforeItKept) {
  StoryJournal journal = StoryJournal::Start(home_);
  journal.Append({}, {StateOf(1, "Przed")});
  const std::string path = scratch_ / ("talevorn/" + journal.Name() + "/journal");
  const std::string whole = ReadBytes(path);
  const std::string torn = EncodeCells({}, {StateOf(1, "Urwane")});
  // The second record ends three bytes early, as when the program dies in the middle of a write.
  // The first is untouched.
  WriteBytes(path, whole + torn.substr(0, torn.size() - 3));
  // Gives the rewritten file the owner-only mode that the journal's files have, whatever mode
  // WriteBytes left.
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  journal.Replay();
  EXPECT_EQ(EventTexts(1, 0), "Przed");
}

TEST_F(StoryJournalTest, SavedWorkIsNoOrphansWorkAndAFolderOpenToOthersIsNotTaken) {
  std::optional<StoryJournal> saved = StoryJournal::Start(home_);
  EventTexts(1, 0) = "Zapisane";
  // With false the copy holds nothing that still needs saving, so Unsaved() turns false although a
  // story has been kept.
  saved->WriteCopy({}, false);
  EXPECT_FALSE(saved->Unsaved());
  saved.reset();
  // A journal of saved work is handed out like any other once its program is gone. It is Unsaved()
  // after the replay that tells whether there is anything to offer.
  std::vector<StoryJournal> orphans = StoryJournal::TakeOrphans(home_);
  ASSERT_EQ(orphans.size(), 1u);
  orphans[0].Replay();
  EXPECT_FALSE(orphans[0].Unsaved()) << "the story is in a file of the user's";
  orphans[0].Discard();

  ASSERT_EQ(::mkdir((scratch_ / "talevorn/journal-podrzucony").c_str(), 0700), 0);
  WriteBytes(scratch_ / "talevorn/journal-podrzucony/lock", "");
  // The mode is set by chmod because mkdir takes the umask out of the mode it is given: under a
  // umask of 022, asking for 0777 would make 0755, which others cannot write to.
  ASSERT_EQ(::chmod((scratch_ / "talevorn/journal-podrzucony").c_str(), 0777), 0);
  EXPECT_TRUE(OrphanNames().empty()) << "a folder open to others was taken";
}

// "Otwórz" of the user's project file, then whatever becomes of the file
// before its copy is made, one change, and a crash: the restore gives the
// story as it was read, with the change.
TEST_F(StoryJournalTest, AnOpenedStoryIsRestoredAsItWasReadWhateverBecomesOfItsFile) {
  const std::string file = scratch_ / "las.prj";
  const std::string other = scratch_ / "inny.prj";
  const testing::StorySpec read{{{1, "Wczytana", {}}, {2, "Druga", {}}}, "Las", "Anna", true};
  struct Case {
    const char* what;
    std::function<void()> meanwhile;
    bool copiedFromFile;  // the copy is the file's bytes, not written from the tables
  };
  // The opened file stays the same file when its name is replaced or removed, so its bytes can
  // still be copied. Writing over it or cutting it changes those very bytes, and then the story as
  // it was read exists only in the tables.
  const std::vector<Case> cases = {
      {"left as it was", [] {}, true},
      {"replaced by another file",
       [&] {
         testing::WriteProject(other, {{{1, "Inna", {}}}, "Inna", "", false});
         ASSERT_EQ(::rename(other.c_str(), file.c_str()), 0);
       },
       true},
      {"removed", [&] { ASSERT_EQ(::unlink(file.c_str()), 0); }, true},
      {"written over in place",
       [&] {
         const std::string bytes = ReadBytes(file);
         const int fd = ::open(file.c_str(), O_WRONLY);
         const auto at = static_cast<off_t>(bytes.find("Wczytana"));
         // "Zepsuta!" is eight bytes, as "Wczytana" is, so the file keeps its length and the
         // change shows only in its bytes and times.
         ASSERT_EQ(::pwrite(fd, "Zepsuta!", 8, at), 8);
         ::close(fd);
       },
       false},
      {"cut short", [&] { ASSERT_EQ(::truncate(file.c_str(), 10), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::WriteProject(file, read);
    // An hour old, so that a change now shows in its times.
    const timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), hourAgo, 0), 0);
    const std::string bytes = ReadBytes(file);
    std::optional<StoryJournal> journal = StoryJournal::Start(home_);
    // Opened before the story is read and held until the copy is made, so that what happens to the
    // file in between can be noticed.
    std::optional<OpenedFile> opened = OpenedFile::Open(file);
    ASSERT_TRUE(opened);
    testing::ResetStory();
    ReadProjectFile(file);
    c.meanwhile();
    journal->CopyOpened(std::move(*opened));
    EXPECT_FALSE(journal->Unsaved()) << "the story is the user's file";
    const EventState changed = StateOf(2, "Zmieniona");
    // SwapCells gets a copy, so that changed still holds the new cells for the record appended
    // next.
    EventCells cells = changed.cells;
    SwapCells(2, cells);
    journal->Append({"Las", "Anna", true}, {changed});
    const std::string copy = scratch_ / ("talevorn/" + journal->Name() + "/copy-1.prj");
    // bytes were read before the file was meddled with. Comparing the two truth values checks both
    // outcomes: an exact copy where one is expected, and a file written anew where it is not.
    EXPECT_EQ(ReadBytes(copy) == bytes, c.copiedFromFile);
    journal.reset();  // the program is killed

    testing::ResetStory();
    std::vector<StoryJournal> orphans = StoryJournal::TakeOrphans(home_);
    ASSERT_EQ(orphans.size(), 1u);
    const KeptStory kept = orphans[0].Replay();
    // False just after the opening, true now: the one appended change is what makes this story
    // worth offering.
    EXPECT_TRUE(orphans[0].Unsaved());
    EXPECT_EQ(EventTexts(1, 0), "Wczytana") << "the story as it was read";
    EXPECT_EQ(EventTexts(2, 0), "Zmieniona");
    EXPECT_EQ(kept.fields.title, "Las");
    EXPECT_TRUE(kept.fields.stateSaving);
    // Every case shares home_, and a folder left here would make the next case find two orphans.
    orphans[0].Discard();
    ::unlink(file.c_str());
  }
}

// Killed before anything was changed: the story is still only the user's
// file, which is not offered.
TEST_F(StoryJournalTest, AStoryJustOpenedIsNoOrphansWork) {
  const std::string file = scratch_ / "las.prj";
  testing::WriteProject(file, {{{1, "Wczytana", {}}}, "Las", "", false});
  std::optional<StoryJournal> journal = StoryJournal::Start(home_);
  std::optional<OpenedFile> opened = OpenedFile::Open(file);
  ASSERT_TRUE(opened);
  ReadProjectFile(file);
  journal->CopyOpened(std::move(*opened));
  journal.reset();
  std::vector<StoryJournal> orphans = StoryJournal::TakeOrphans(home_);
  ASSERT_EQ(orphans.size(), 1u);
  orphans[0].Replay();
  EXPECT_FALSE(orphans[0].Unsaved());
  orphans[0].Discard();
}

}  // namespace
}  // namespace talevorn
