#include "keeping/story_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <utility>

#include "files/os_failure.h"
#include "files/posix_file.h"
#include "files/project_file.h"
#include "keeping/kept_project.h"
#include "keeping/opened_copy.h"
#include "model/story.h"

namespace talevorn {
namespace {

constexpr const char* kPrefix = "journal-";
constexpr const char* kLock = "lock";
constexpr const char* kJournal = "journal";
// The journal is read whole at a restore; the history's bound, with room.
constexpr std::uint64_t kLargestJournal = std::uint64_t{1} << 30;

std::string RandomName() {
  std::random_device random;
  char name[17];
  std::snprintf(name, sizeof name, "%08x%08x", random(), random());
  return name;
}

bool Locked(int fd) {
  int done;
  do {
    done = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (done != 0 && errno == EINTR);
  return done == 0;
}

}  // namespace

StoryJournal::StoryJournal(PrivateFolder folder, std::string name, int lockFd)
    : folder_(std::move(folder)), name_(std::move(name)), lockFd_(lockFd) {}

StoryJournal::StoryJournal(StoryJournal&& other) noexcept
    : folder_(std::move(other.folder_)),
      name_(std::move(other.name_)),
      lockFd_(std::exchange(other.lockFd_, -1)),
      journalFd_(std::exchange(other.journalFd_, -1)),
      size_(other.size_),
      copy_(other.copy_),
      unsaved_(other.unsaved_),
      copying_(std::move(other.copying_)),
      copyMissing_(other.copyMissing_),
      sync_(std::move(other.sync_)) {}

StoryJournal& StoryJournal::operator=(StoryJournal&& other) noexcept {
  if (this != &other) {
    Close();
    folder_ = std::move(other.folder_);
    name_ = std::move(other.name_);
    lockFd_ = std::exchange(other.lockFd_, -1);
    journalFd_ = std::exchange(other.journalFd_, -1);
    size_ = other.size_;
    copy_ = other.copy_;
    unsaved_ = other.unsaved_;
    copying_ = std::move(other.copying_);
    copyMissing_ = other.copyMissing_;
    sync_ = std::move(other.sync_);
  }
  return *this;
}

StoryJournal::~StoryJournal() { Close(); }

void StoryJournal::Close() {
  AwaitCopy();
  if (sync_) sync_->Wait();
  if (journalFd_ >= 0) ::close(journalFd_);
  if (lockFd_ >= 0) ::close(lockFd_);
  journalFd_ = lockFd_ = -1;
}

StoryJournal StoryJournal::Start(const PrivateFolder& home) {
  // Made and locked under a name no one looks for, then given its name, so
  // that no other program ever sees it unlocked. Until the disk has it all
  // it holds nothing unsaved, so the syncs need not be waited for.
  const std::string random = RandomName();
  const std::string making = "new-" + random;
  PrivateFolder made = home.Subfolder(making);
  const int lockFd = made.OpenFile(kLock, O_RDWR | O_CREAT);
  if (!Locked(lockFd)) {
    const int err = errno;
    ::close(lockFd);
    ThrowOsFailure(err, made.PathOf(kLock));
  }
  made.ReplaceUnsynced(kJournal, EncodeBase(false, 0));
  const std::string name = kPrefix + random;
  if (::renameat(home.Descriptor(), making.c_str(), home.Descriptor(), name.c_str()) != 0) {
    const int err = errno;
    ::close(lockFd);
    ThrowOsFailure(err, home.PathOf(making));
  }
  StoryJournal journal(home.Subfolder(name), name, lockFd);
  journal.OpenForAppending();
  journal.sync_->Request({journal.journalFd_, journal.folder_.Descriptor(), home.Descriptor()});
  return journal;
}

std::vector<StoryJournal> StoryJournal::TakeOrphans(const PrivateFolder& home) {
  std::vector<StoryJournal> orphans;
  for (const std::string& name : home.Folders()) {
    if (name.rfind(kPrefix, 0) != 0) continue;
    try {
      PrivateFolder folder = home.Subfolder(name);
      const int lockFd = folder.OpenFile(kLock, O_RDWR);
      if (lockFd < 0) continue;
      if (!Locked(lockFd)) {
        ::close(lockFd);
        continue;
      }
      StoryJournal journal(std::move(folder), name, lockFd);
      journal.OpenForAppending();
      orphans.push_back(std::move(journal));
    } catch (const FileError&) {
      // Not the program's own, or not to be reached: nothing is taken from it.
    }
  }
  return orphans;
}

void StoryJournal::OpenForAppending() {
  if (journalFd_ >= 0) ::close(journalFd_);
  journalFd_ = folder_.OpenFile(kJournal, O_WRONLY | O_CREAT | O_APPEND);
  const off_t end = ::lseek(journalFd_, 0, SEEK_END);
  if (end < 0) ThrowOsFailure(errno, folder_.PathOf(kJournal));
  size_ = static_cast<std::uint64_t>(end);
}

void StoryJournal::Append(const StoryFields& fields, const std::vector<EventState>& events) {
  EnsureCopy(fields);
  const std::string path = folder_.PathOf(kJournal);
  const std::string record = EncodeCells(fields, events);
  if (const int err = WriteFully(journalFd_, record.data(), record.size()); err != 0) {
    // A part of a record would hide every record after it; should the cut
    // fail too, the next restore drops the torn part as after a crash.
    [[maybe_unused]] const int ignored = ::ftruncate(journalFd_, static_cast<off_t>(size_));
    ThrowOsFailure(err, path);
  }
  size_ = static_cast<std::uint64_t>(::lseek(journalFd_, 0, SEEK_END));
  unsaved_ = true;
  sync_->Request({journalFd_});
  // An earlier record may not have reached the disk: said, though the record stands.
  if (const int failed = sync_->TakeFailure()) ThrowOsFailure(failed, path);
}

std::string StoryJournal::CopyName() const { return "copy-" + std::to_string(copy_) + ".prj"; }

void StoryJournal::WriteCopy(const StoryFields& fields, bool unsaved) {
  AwaitCopy();
  const std::string old = CopyName();
  const std::string copy = "copy-" + std::to_string(copy_ + 1) + ".prj";
  WriteKeptProject(folder_, copy, fields);
  // The story changes over to the new copy here, all at once.
  folder_.Replace(kJournal, EncodeBase(unsaved, copy_ + 1));
  ++copy_;
  copyMissing_ = false;
  folder_.Remove(old);
  OpenForAppending();
  unsaved_ = unsaved;
}

void StoryJournal::CopyOpened(OpenedFile opened) {
  AwaitCopy();
  const std::string old = CopyName();
  // Until the copy is made nothing is unsaved, so the journal naming it is
  // not waited for either: its syncs come before those of the records.
  folder_.ReplaceUnsynced(kJournal, EncodeBase(false, copy_ + 1));
  ++copy_;
  copyMissing_ = false;
  OpenForAppending();
  sync_->Request({journalFd_, folder_.Descriptor()});
  unsaved_ = false;
  const int folderFd = ::fcntl(folder_.Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (folderFd < 0) {
    copyMissing_ = true;
    return;
  }
  copying_ = std::async(std::launch::async, [opened = std::move(opened), folderFd, copy = CopyName(), old]() mutable {
    const bool copied = CopyOpenedFile(std::move(opened), folderFd, copy, old);
    ::close(folderFd);
    return copied;
  });
}

void StoryJournal::AwaitCopy() {
  if (copying_.valid() && !copying_.get()) copyMissing_ = true;
}

void StoryJournal::EnsureCopy(const StoryFields& fields) {
  if (copying_.valid()) {
    // Missing until it is known to be there and asked to be synced, also
    // should that fail.
    copyMissing_ = true;
    if (copying_.get()) {
      // There for a crash of the program; on the disk before the records that need it.
      const int fd = folder_.OpenFile(CopyName(), O_RDONLY);
      if (fd >= 0) {
        sync_->Request({fd, folder_.Descriptor()});
        ::close(fd);
        copyMissing_ = false;
      }
    }
  }
  if (!copyMissing_) return;
  WriteKeptProject(folder_, CopyName(), fields);
  copyMissing_ = false;
}

void StoryJournal::MarkSaved() {
  // Nothing appended since the copy, which holds saved work: nothing to mark.
  if (!unsaved_) return;
  folder_.Replace(kJournal, EncodeBase(false, copy_));
  OpenForAppending();
  unsaved_ = false;
}

KeptStory StoryJournal::Replay() {
  ClearStory();
  KeptStory kept;
  unsaved_ = false;
  if (const auto status = folder_.StatusOf(kJournal)) kept.written = status->st_mtime;
  const DecodedJournal journal = DecodeJournal(folder_.Read(kJournal, kLargestJournal).value_or(""));
  copy_ = !journal.records.empty() && journal.records.front().kind == 'B' ? journal.records.front().copy : 0;
  for (const JournalRecord& record : journal.records) unsaved_ = unsaved_ || record.kind != 'B' || record.unsaved;
  if (!unsaved_) return kept;
  if (const auto copy = folder_.StatusOf(CopyName()); copy && copy_ != 0) {
    ReadProjectFile(folder_.PinnedPathOf(CopyName()));
    kept.written = std::max(kept.written, copy->st_mtime);
    kept.fields = {GameTitle, GameAuthor, StateSavingFlag == kStateSavingOn};
  }
  for (const JournalRecord& record : journal.records) {
    if (record.kind == 'B') continue;
    kept.fields = record.fields;
    for (const EventState& state : record.events) {
      if (!IsStoredEvent(state.event)) continue;
      EventCells cells = state.cells;
      SwapCells(state.event, cells);
    }
  }
  GameTitle = kept.fields.title;
  GameAuthor = kept.fields.author;
  StateSavingFlag = kept.fields.stateSaving ? kStateSavingOn : kStateSavingOff;
  kept.events = LastUsedEvent();
  kept.firstText = EventTexts(1, 0);
  return kept;
}

std::string StoryJournal::CopyPath() const { return folder_.PinnedPathOf(CopyName()); }

void StoryJournal::MoveCopy(const PrivateFolder& to, const std::string& name) {
  folder_.MoveTo(CopyName(), to, name);
  to.Sync();
}

void StoryJournal::Discard() {
  AwaitCopy();
  // The lock goes last: a program that takes it meanwhile finds nothing kept.
  for (const std::string& name : folder_.List()) {
    if (name != kLock) folder_.Remove(name);
  }
  folder_.Remove(kLock);
  Close();
  const std::string name = name_;
  const std::string home = folder_.Path().substr(0, folder_.Path().size() - name.size() - 1);
  // The folder is removed through its parent, which was opened as the program's own.
  const std::optional<PrivateFolder> parent = PrivateFolder::OpenExisting(home);
  if (parent) {
    parent->RemoveFolder(name);
    parent->Sync();
  }
}

}  // namespace talevorn
