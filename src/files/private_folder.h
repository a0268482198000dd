#pragma once

// The program's private files (the kept story, the personal word list):
// each kind in a folder of its own under the user's state or data folder,
// made for the user alone. A folder is opened once, never through a link,
// and refused unless it is the user's and closed to everybody else; every
// file in it is then reached relative to that folder, never through a link
// either. Nobody else can therefore read, plant or redirect anything in it.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"

namespace talevorn {

enum class PrivateHome {
  State,  // $XDG_STATE_HOME/talevorn, or ~/.local/state/talevorn
  Data,   // $XDG_DATA_HOME/talevorn, or ~/.local/share/talevorn
};

// Only an absolute XDG_* or HOME counts, as the XDG base folders have it.
// The data folder falls back on the user database's home when HOME names
// none. "" when nothing names a folder.
std::string PrivateFolderPath(PrivateHome home);

// What keeps the folder from being used, in Windows-1250 and naming it,
// for the one message at start-up: that no folder is known, or why it is
// refused. "" when it may be used, also when it is still to be made.
std::string PrivateFolderProblem(PrivateHome home);

// A refusal of a folder or file that is not the program's own: code 5 with
// the reason as its message.
class PrivateFileRefused : public FileError {
 public:
  explicit PrivateFileRefused(const std::string& message) : FileError(kFileAccessDenied, message) {}
};

// A private file larger than its reader takes.
class PrivateFileTooLarge : public FileError {
 public:
  PrivateFileTooLarge(const std::string& path, std::uint64_t limit);
};

class PrivateFolder {
 public:
  // The folder at path, made with every missing folder above it (0700)
  // when it is not there. Throws PrivateFileRefused for a link, anything
  // but a folder, another user's folder or one open to others; FileError
  // when it cannot be made or opened.
  static PrivateFolder Open(const std::string& path);
  // The same without making anything: none when there is no folder.
  static std::optional<PrivateFolder> OpenExisting(const std::string& path);

  PrivateFolder(PrivateFolder&& other) noexcept;
  PrivateFolder& operator=(PrivateFolder&& other) noexcept;
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
  // The folder's descriptor, for calls relative to it; it lives as long as the object.
  int Descriptor() const { return fd_; }

  // A folder in this one, made 0700 when missing, held to the same rules.
  PrivateFolder Subfolder(const std::string& name) const;

  // The file's status, not following a link: none when there is no entry.
  // A link, anything but a regular file, another user's file or one with
  // a second name is refused (PrivateFileRefused).
  std::optional<struct stat> StatusOf(const std::string& name) const;
  // Opens the file with flags (O_RDONLY, O_WRONLY | O_CREAT | O_APPEND, ...),
  // never following a link; a file it makes is the user's alone (0600). The
  // same refusals as StatusOf. The caller closes the descriptor; -1 with
  // errno set when there is no such file and flags make none.
  int OpenFile(const std::string& name, int flags) const;
  // The file's bytes, at most maxBytes (PrivateFileTooLarge beyond); none
  // when there is no file.
  std::optional<std::string> Read(const std::string& name, std::uint64_t maxBytes) const;
  // Gives the file the bytes, all or nothing: a temporary file in the
  // folder, synced, renamed over it, the folder synced; it is then the
  // user's alone (OwnerOnly).
  void Replace(const std::string& name, std::string_view bytes) const;
  // The same without waiting for the disk: the new bytes are there, all or
  // nothing, for any program at once, but safe from a power cut only once
  // the file and then the folder are synced (fdatasync, fsync).
  void ReplaceUnsynced(const std::string& name, std::string_view bytes) const;
  // Mode 0600 for a file that a writer by path made: the story writers
  // give a new file the mode the umask leaves.
  void OwnerOnly(const std::string& name) const;
  // A path to the file through this folder's descriptor, for the story
  // readers and writers, which take a path: it reaches this folder whatever
  // happens to its name meanwhile. Checked as StatusOf checks, first.
  std::string PinnedPathOf(const std::string& name) const;
  // The names of its regular files, sorted.
  std::vector<std::string> List() const;
  // The names of the folders in it, sorted; a link to one is none.
  std::vector<std::string> Folders() const;
  // An empty folder in it; no folder is no failure.
  void RemoveFolder(const std::string& name) const;
  // Gives the file (checked as StatusOf checks) the name newName in `to`,
  // replacing what has it; the folders are not synced.
  void MoveTo(const std::string& name, const PrivateFolder& to, const std::string& newName) const;
  // No file is no failure.
  void Remove(const std::string& name) const;
  // Syncs the folder itself, so that what was renamed or removed in it stays so.
  void Sync() const;

 private:
  PrivateFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  static std::optional<PrivateFolder> OpenIn(int parentFd, const std::string& name, const std::string& path,
                                             bool make);
  [[noreturn]] void Fail(int err, const std::string& name) const;
  std::vector<std::string> Entries(bool folders) const;

  int fd_ = -1;
  std::string path_;
};

}  // namespace talevorn
