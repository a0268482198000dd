#pragma once

// One running program's kept story, in a folder of its own in the private
// state folder, named journal-<random>:
//   lock      a file held locked (flock) while the program runs, so that no
//             other program takes the story for one left by a crash
//   copy-N.prj  the last full copy of the story, a project file, N as the
//             journal's first record names it; none while the story is the
//             empty one it started with
//   journal   what changed since the copy (journal_format.h), appended and
//             flushed to the disk at each change
// The story kept is the copy with the journal played over it.

#include <cstdint>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "editing/story_fields.h"
#include "files/private_folder.h"
#include "keeping/background_sync.h"
#include "keeping/journal_format.h"
#include "keeping/opened_file.h"

namespace talevorn {

// What a kept story holds, to ask about it.
struct KeptStory {
  std::time_t written = 0;  // its last change
  std::int32_t events = 0;  // LastUsedEvent
  std::string firstText;    // event 1's text
  StoryFields fields;
};

class StoryJournal {
 public:
  // This program's new journal, locked, over the empty story: nothing unsaved.
  static StoryJournal Start(const PrivateFolder& home);
  // The journals in home that no running program holds, each now locked by
  // this one, in the order of their names. A folder that cannot be taken is
  // passed by.
  static std::vector<StoryJournal> TakeOrphans(const PrivateFolder& home);

  StoryJournal(StoryJournal&& other) noexcept;
  StoryJournal& operator=(StoryJournal&& other) noexcept;
  StoryJournal(const StoryJournal&) = delete;
  StoryJournal& operator=(const StoryJournal&) = delete;
  // Closes the files; the lock goes with them, the folder stays.
  ~StoryJournal();

  const std::string& Name() const { return name_; }
  // The kept story holds work that no file of the user's holds.
  bool Unsaved() const { return unsaved_; }

  // One record, safe from a crash of the program when this returns and on
  // the disk a moment later (BackgroundSync): the fields and the events'
  // cells as they are now. A failed append leaves the journal as it was; a
  // failed sync is reported by the append after it.
  void Append(const StoryFields& fields, const std::vector<EventState>& events);
  // A full copy of the story in the tables with the fields, then a fresh
  // journal over it; unsaved: whether the copy holds unsaved work.
  // EventCount stays as it was.
  void WriteCopy(const StoryFields& fields, bool unsaved);
  // The story in the tables was just read from `opened`, the user's own
  // file, and is saved work: a fresh journal over a new copy, which a thread
  // of its own copies from the file's bytes. Nothing is unsaved until the
  // first append, which waits for that copy first and has it synced before
  // the record or, should it have failed, writes it from the tables (where
  // the change being appended is already, which its record states again).
  void CopyOpened(OpenedFile opened);
  // Right after WriteCopy: the copy holds no unsaved work after all.
  void MarkSaved();
  // The kept story into the tables (emptied first): the copy, then every
  // whole record of the journal; a torn last record is dropped. Nothing is
  // read when nothing is unsaved: the story is a file of the user's then,
  // and a copy of it may not have reached the disk.
  KeptStory Replay();
  // A path that reaches the copy through the folder, for the project reader.
  std::string CopyPath() const;
  // Gives the copy the name `name` in `to`; there is no copy here then.
  void MoveCopy(const PrivateFolder& to, const std::string& name);
  // The folder and everything in it removed; nothing is kept any more.
  void Discard();

 private:
  StoryJournal(PrivateFolder folder, std::string name, int lockFd);
  void OpenForAppending();
  void Close();
  // The copy CopyOpened started, finished.
  void AwaitCopy();
  // The copy there, written from the tables with the fields if CopyOpened's failed.
  void EnsureCopy(const StoryFields& fields);

  PrivateFolder folder_;
  std::string name_;
  int lockFd_ = -1;
  int journalFd_ = -1;
  std::string CopyName() const;

  std::uint64_t size_ = 0;  // the journal's whole records
  std::uint32_t copy_ = 0;  // the copy's number
  bool unsaved_ = false;
  std::future<bool> copying_;  // CopyOpened's copy, while it is being made
  bool copyMissing_ = false;   // the copy named was not made
  std::unique_ptr<BackgroundSync> sync_ = std::make_unique<BackgroundSync>();
};

}  // namespace talevorn
