// The journal's syncs, seen from inside the program: this test program puts
// its own fsync and fdatasync in front of the C library's, so it sees which
// file each sync reaches and in what order, and can hold the journal's sync
// thread in its first sync while the journal goes on. A journal renamed into
// place must reach the disk before its folder; the copy made of an opened
// file, and then its folder, before the first record appended after it.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "files/private_folder.h"
#include "interposed_call.h"
#include "files/project_file.h"
#include "keeping/opened_file.h"
#include "keeping/story_journal.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace {

using talevorn::testing::PathOfDescriptor;
using talevorn::testing::Real;

struct Sync {
  ino_t inode;
  std::string path;
};

// What the interposed calls do while a test watches; outside a test they
// only pass the call on.
struct Watch {
  std::mutex mutex;
  std::condition_variable released;
  bool on = false;
  std::vector<Sync> syncs;
  bool holdJournal = false;  // the first sync of a file named "journal" waits...
  bool held = false;
  bool release = false;  // ...until this is set
};

Watch watch;

int Synced(int fd, int (*real)(int)) {
  {
    std::unique_lock<std::mutex> lock(watch.mutex);
    if (watch.on) {
      struct stat st {};
      ::fstat(fd, &st);
      const std::string path = PathOfDescriptor(fd);
      watch.syncs.push_back({st.st_ino, path});
      if (watch.holdJournal && !watch.held && path.size() > 8 && path.substr(path.size() - 8) == "/journal") {
        watch.held = true;
        watch.released.wait(lock, [] { return watch.release; });
      }
    }
  }
  return real(fd);
}

}  // namespace

extern "C" {

int fsync(int fd) {
  static auto* real = Real<int(int)>("fsync");
  return Synced(fd, real);
}

int fdatasync(int fd) {
  static auto* real = Real<int(int)>("fdatasync");
  return Synced(fd, real);
}

}  // extern "C"

namespace talevorn {
namespace {

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

TEST(JournalSyncs, AnOpenedStorysJournalReachesTheDiskBeforeItsFolderAndTheFolderBeforeItsRecords) {
  testing::ResetStory();
  const testing::ScratchFolder scratch;
  const PrivateFolder home = PrivateFolder::Open(scratch / "talevorn");
  const std::string file = scratch / "las.prj";
  testing::WriteProject(file, {{{1, "Wczytana", {}}}, "Las", "", false});
  {
    const std::lock_guard<std::mutex> lock(watch.mutex);
    watch.on = watch.holdJournal = true;
  }
  std::optional<StoryJournal> journal = StoryJournal::Start(home);
  const std::string folder = scratch / ("talevorn/" + journal->Name());
  std::optional<OpenedFile> opened = OpenedFile::Open(file);
  ASSERT_TRUE(opened);
  ReadProjectFile(file);
  // The sync thread may still be on the start's journal: what it has not
  // synced yet waits behind it.
  journal->CopyOpened(std::move(*opened));
  EventState changed{1, {}};
  changed.cells.texts[0] = "Zmieniona";
  journal->Append({"Las", "", false}, {changed});
  {
    const std::lock_guard<std::mutex> lock(watch.mutex);
    watch.release = true;
  }
  watch.released.notify_all();
  const ino_t named = InodeOf(folder + "/journal");
  const ino_t folderInode = InodeOf(folder);
  journal.reset();  // waits for every sync
  std::vector<Sync> syncs;
  {
    const std::lock_guard<std::mutex> lock(watch.mutex);
    watch.on = false;
    syncs = watch.syncs;
  }

  // The index of the first sync from `from` on that `is` picks; syncs.size() for none.
  const auto after = [&](std::size_t from, const auto& is) {
    for (std::size_t i = from; i < syncs.size(); ++i) {
      if (is(syncs[i])) return i;
    }
    return syncs.size();
  };
  const auto isJournal = [&](const Sync& s) { return s.inode == named; };
  const auto isFolder = [&](const Sync& s) { return s.inode == folderInode; };
  const std::size_t journalSynced = after(0, isJournal);
  ASSERT_LT(journalSynced, syncs.size()) << "the journal naming the copy was never synced";
  EXPECT_LT(after(journalSynced + 1, isFolder), syncs.size()) << "no sync of the folder after its new journal";
  const auto isCopy = [](const Sync& s) { return s.path.find("/copy-1.prj") != std::string::npos; };
  const std::size_t copySynced = after(0, isCopy);
  ASSERT_LT(copySynced, syncs.size()) << "the copy the record needs was never synced";
  const std::size_t copyNamed = after(copySynced + 1, isFolder);
  ASSERT_LT(copyNamed, syncs.size()) << "no sync of the folder after the copy";
  EXPECT_LT(after(copyNamed + 1, isJournal), syncs.size()) << "the record was not synced after its copy";
}

}  // namespace
}  // namespace talevorn
