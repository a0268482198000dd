#pragma once

// The story files' side of the operating system: a file opened for reading
// without ever waiting on it, and a save that cannot harm the file it
// replaces. Every failure closes what the operation had open, removes what
// it had made, and throws FileError.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace talevorn {

// Writes all the bytes to the descriptor, past short writes and signals;
// 0, or the error that stopped it.
int WriteFully(int fd, const char* data, std::size_t size) noexcept;

class FileForReading {
 public:
  FileForReading() = default;
  FileForReading(const FileForReading&) = delete;
  FileForReading& operator=(const FileForReading&) = delete;
  ~FileForReading() { Close(); }

  // Only a regular file is read: anything else ("File access denied") is
  // refused before it is opened, since a FIFO or a device may wait for ever
  // or act on being opened. A file larger than kMaxStoryFileBytes is refused
  // before a byte of it is read; one that another process holds locked for
  // writing fails with "I/O error 11".
  void Open(const std::string& path);
  // Up to size bytes; 0 at the end of the file. A file whose size said
  // nothing (those under /proc) is refused once it passes kMaxStoryFileBytes.
  std::size_t Read(char* into, std::size_t size);
  void Close() noexcept;
  bool IsOpen() const noexcept { return fd_ >= 0; }
  // The file's size when it was opened; 0 for one whose size said nothing.
  std::uint64_t Size() const noexcept { return size_; }

 private:
  [[noreturn]] void Fail(int err);

  int fd_ = -1;
  std::string path_;
  std::uint64_t read_ = 0;
  std::uint64_t size_ = 0;
};

// A save, from Begin to Finish. The new content goes to a temporary file
// beside the destination (".NAME.talevorn-RANDOM.tmp"), made owner-only,
// which takes the old file's owner, group and mode only once it is written
// and is then renamed over it; the folder is synced before the save counts as done. Where the folder refuses
// the temporary file or the rename but the destination may be written, the
// destination is rewritten in place instead: its new size is reserved
// first, so that a full disk fails before a byte changes. A device or a FIFO
// is written directly; one with no reader fails at once.
class FileBeingSaved {
 public:
  FileBeingSaved() = default;
  FileBeingSaved(const FileBeingSaved&) = delete;
  FileBeingSaved& operator=(const FileBeingSaved&) = delete;
  ~FileBeingSaved() { Discard(); }

  // Follows symbolic links to the file they name; holds an exclusive lock on
  // an existing destination until the save ends. Removes what killed saves
  // to the same destination left: this user's temporary files of that name,
  // regular, with one link, unwritten for a day.
  void Begin(const std::string& path);
  // More than kMaxStoryFileBytes in all fails, leaving the destination as it was.
  void Write(const char* data, std::size_t size);
  void Finish();
  // Ends the save with the destination as it was (a device or a FIFO keeps
  // what it was already given).
  void Discard() noexcept;
  bool IsOpen() const noexcept { return way_ != Way::None; }

 private:
  enum class Way { None, Direct, Replace, InPlace };

  [[noreturn]] void Fail(int err);
  void CreateTemporary();
  void GiveTemporaryTheFinalOwnerAndMode();
  void Replace();
  void RewriteInPlace(const std::string& content);
  std::string ContentOfTemporary();
  void SyncFolder();

  Way way_ = Way::None;
  std::string destination_;
  std::string temporary_;     // the temporary file's path while it is ours to remove
  int fd_ = -1;               // what Write writes to: the destination (Direct) or the temporary (Replace)
  int destinationFd_ = -1;    // an existing regular destination, locked until the save ends
  struct stat replaced_ {};   // that destination as it was
  std::string held_;          // InPlace: the new content, written at Finish
  std::uint64_t written_ = 0;
};

}  // namespace talevorn
