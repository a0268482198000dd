/*
 * Finds the folder where the program keeps the user's private files, opens it as a descriptor and
 * does the file work in it relative to that descriptor. The environment gives the path, missing
 * folders are made, and a folder that is a link, belongs to another user or is open to others is
 * refused. Because later calls start from the checked descriptor, moving or replacing the path
 * afterwards does not redirect them. Files are judged by their status before opening and again
 * once open. System errors leave as FileError, broken privacy rules as PrivateFileRefused.
 */
#include "files/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "files/os_failure.h"
#include "files/path.h"
#include "files/posix_file.h"

namespace talevorn {
namespace {

constexpr const char* kProgramFolder = "talevorn";

struct HomeRules {
  const char* variable;  // XDG_STATE_HOME or XDG_DATA_HOME
  const char* underHome;
  bool userDatabase;  // whether the user database's home stands in for HOME
};

// Only the data home falls back on the user database; without XDG_STATE_HOME and HOME, the state
// home has no path.
HomeRules RulesOf(PrivateHome home) {
  return home == PrivateHome::State ? HomeRules{"XDG_STATE_HOME", "/.local/state", false}
                                    : HomeRules{"XDG_DATA_HOME", "/.local/share", true};
}

// Unset, empty and relative values all come back as "", so callers need only test for that.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : "";
}

// Returns -1 with errno set on failure. Links are followed unless extra holds O_NOFOLLOW.
int OpenFolderFd(int at, const char* path, int extra) {
  int fd;
  do {
    fd = ::openat(at, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY | extra);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Every missing folder of the path made for the user alone, as the XDG base
// folders are.
void MakeFolders(const std::string& folder) {
  struct stat st {};
  // The recursion ends at the nearest folder that exists: with only /home/u there,
  // /home/u/.local/state makes .local, then state. A file found in a folder's place also ends it,
  // and fails later when opened with O_DIRECTORY.
  if (folder.empty() || folder == "/" || ::stat(folder.c_str(), &st) == 0) return;
  MakeFolders(FolderOf(folder));
  // EEXIST means another process made the folder since the stat above.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ThrowOsFailure(errno, folder);
}

// A descriptor closed when the scope ends.
class ClosedAtEnd {
 public:
  // Takes over a valid descriptor: callers test for -1 first, as the destructor closes without
  // looking.
  explicit ClosedAtEnd(int fd) : fd_(fd) {}
  ~ClosedAtEnd() { ::close(fd_); }
  ClosedAtEnd(const ClosedAtEnd&) = delete;
  ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

 private:
  int fd_;
};

// The messages hold Polish letters as single bytes, not UTF-8. A hex escape swallows any hex
// digits after it, so a letter from a to f may not directly follow one.
std::string IsALink(const std::string& path) { return path + " jest dowi\xB9zaniem"; }
std::string IsNoFolder(const std::string& path) { return path + " nie jest folderem"; }

// Why a folder's status keeps it from being private; "" when it is.
std::string FolderRefusal(const struct stat& st, const std::string& path) {
  if (!S_ISDIR(st.st_mode)) return IsNoFolder(path);
  if (st.st_uid != ::geteuid()) return "folder " + path + " nale\xBFy do innego u\xBFytkownika";
  // Any right of group or others refuses the folder: 0750 & 077 leaves 050, while 0700 leaves 0.
  if ((st.st_mode & 077) != 0) return "folder " + path + " jest dost\xEApny dla innych u\xBFytkownik\xF3w";
  return "";
}

// The link test matters for a status taken without following links; one from an open descriptor
// never shows a link. Permissions are not judged here, since the folder's own mode keeps others
// out.
std::string FileRefusal(const struct stat& st, const std::string& path) {
  if (S_ISLNK(st.st_mode)) return IsALink(path);
  if (!S_ISREG(st.st_mode)) return path + " nie jest zwyk\xB3ym plikiem";
  if (st.st_uid != ::geteuid()) return "plik " + path + " nale\xBFy do innego u\xBFytkownika";
  // A second hard link would make the same content reachable, and changeable, from outside the
  // folder.
  if (st.st_nlink != 1) return "plik " + path + " ma drug\xB9 nazw\xEA";
  return "";
}

}  // namespace

// With HOME=/home/u and no XDG variable, the state home is /home/u/.local/state/talevorn;
// XDG_STATE_HOME=/x gives /x/talevorn. The result is "" when no absolute base is found.
std::string PrivateFolderPath(PrivateHome home) {
  const HomeRules rules = RulesOf(home);
  std::string base = AbsoluteVariable(rules.variable);
  if (base.empty()) {
    std::string user = AbsoluteVariable("HOME");
    if (user.empty() && rules.userDatabase) {
      if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr &&
                                                        entry->pw_dir[0] == '/') {
        user = entry->pw_dir;
      }
    }
    if (user.empty()) return "";
    base = user + rules.underHome;
  }
  return base + "/" + kProgramFolder;
}

std::string PrivateFolderProblem(PrivateHome home) {
  const std::string path = PrivateFolderPath(home);
  if (path.empty()) {
    return std::string("ani ") + RulesOf(home).variable + ", ani HOME nie wskazuje folderu";
  }
  try {
    // Opened only for its checks and closed at once. A missing folder is no problem, since Open
    // makes it.
    PrivateFolder::OpenExisting(path);
    return "";
  } catch (const PrivateFileRefused& refused) {
    return refused.what();
  } catch (const FileError&) {
    // A folder that cannot even be looked at is reported when it is used.
    return "";
  }
}

PrivateFileTooLarge::PrivateFileTooLarge(const std::string& path, std::uint64_t limit)
    : FileError(kFileAccessDenied, "plik " + path + " ma ponad " + std::to_string(limit) + " bajt\xF3w") {}

PrivateFolder::PrivateFolder(PrivateFolder&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  // The -1 keeps the moved-from object's destructor from closing the descriptor its new owner
  // holds.
  other.fd_ = -1;
}

PrivateFolder& PrivateFolder::operator=(PrivateFolder&& other) noexcept {
  // Without this test a self-move would close the descriptor and lose it.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

PrivateFolder::~PrivateFolder() {
  if (fd_ >= 0) ::close(fd_);
}

// Empty only when the folder is missing and make is false; every other failure throws. Open and
// Subfolder pass true and so may dereference the result unchecked.
std::optional<PrivateFolder> PrivateFolder::OpenIn(int parentFd, const std::string& name, const std::string& path,
                                                   bool make) {
  // A folder already there is accepted here and judged below like a new one.
  if (make && ::mkdirat(parentFd, name.c_str(), 0700) != 0 && errno != EEXIST) ThrowOsFailure(errno, path);
  const int fd = OpenFolderFd(parentFd, name.c_str(), O_NOFOLLOW);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT && !make) return std::nullopt;
    struct stat st {};
    // The error alone does not tell a link from a plain file, so the name's own status decides the
    // message.
    if ((err == ELOOP || err == ENOTDIR) && ::fstatat(parentFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      throw PrivateFileRefused(S_ISLNK(st.st_mode) ? IsALink(path) : IsNoFolder(path));
    }
    ThrowOsFailure(err, path);
  }
  // From here on the object owns the descriptor, so the throws below close it.
  PrivateFolder folder(fd, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0) ThrowOsFailure(errno, path);
  if (const std::string refusal = FolderRefusal(st, path); !refusal.empty()) throw PrivateFileRefused(refusal);
  return folder;
}

std::optional<PrivateFolder> PrivateFolder::OpenExisting(const std::string& path) {
  // Links on the way to the parent are followed; only the last name must not be one.
  const int parent = OpenFolderFd(AT_FDCWD, FolderOf(path).c_str(), 0);
  if (parent < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowOsFailure(errno, path);
  }
  const ClosedAtEnd closed(parent);
  return OpenIn(parent, std::string(FileNameOf(path)), path, false);
}

PrivateFolder PrivateFolder::Open(const std::string& path) {
  const std::string above = FolderOf(path);
  MakeFolders(above);
  const int parent = OpenFolderFd(AT_FDCWD, above.c_str(), 0);
  if (parent < 0) ThrowOsFailure(errno, path);
  const ClosedAtEnd closed(parent);
  return std::move(*OpenIn(parent, std::string(FileNameOf(path)), path, true));
}

PrivateFolder PrivateFolder::Subfolder(const std::string& name) const {
  return std::move(*OpenIn(fd_, name, PathOf(name), true));
}

void PrivateFolder::Fail(int err, const std::string& name) const { ThrowOsFailure(err, PathOf(name)); }

// Empty means the name is free; a file that breaks the rules throws. Several callers use it only
// as that gate and drop the result.
std::optional<struct stat> PrivateFolder::StatusOf(const std::string& name) const {
  struct stat st {};
  if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail(errno, name);
  }
  if (const std::string refusal = FileRefusal(st, PathOf(name)); !refusal.empty()) throw PrivateFileRefused(refusal);
  return st;
}

// Returns -1 only for a missing file opened without O_CREAT; otherwise the caller owns the
// descriptor.
int PrivateFolder::OpenFile(const std::string& name, int flags) const {
  // Anything but the user's own file is refused before it is opened, since
  // opening a FIFO or a device may act on it; the check after the opening
  // holds against a name given to another file meanwhile.
  StatusOf(name);
  int fd;
  do {
    fd = ::openat(fd_, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Saved at once, as later calls may overwrite errno.
    const int err = errno;
    if (err == ELOOP) throw PrivateFileRefused(IsALink(PathOf(name)));
    if (err == ENOENT && (flags & O_CREAT) == 0) return -1;
    Fail(err, name);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    Fail(err, name);
  }
  const std::string refusal = FileRefusal(st, PathOf(name));
  const int blocking = ::fcntl(fd, F_GETFL);
  // Non-blocking mode served only the opening; an accepted file is then read and written as usual.
  if (refusal.empty() && (blocking < 0 || ::fcntl(fd, F_SETFL, blocking & ~O_NONBLOCK) != 0)) {
    const int err = errno;
    ::close(fd);
    Fail(err, name);
  }
  if (!refusal.empty()) {
    ::close(fd);
    throw PrivateFileRefused(refusal);
  }
  return fd;
}

// A missing file gives no value, an empty one an empty string.
std::optional<std::string> PrivateFolder::Read(const std::string& name, std::uint64_t maxBytes) const {
  const int fd = OpenFile(name, O_RDONLY);
  if (fd < 0) return std::nullopt;
  const ClosedAtEnd closed(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) Fail(errno, name);
  // Tested before the buffer is allocated. With maxBytes 10, a file of 10 bytes is read and one of
  // 11 throws.
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) throw PrivateFileTooLarge(PathOf(name), maxBytes);
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  // A file that grows meanwhile is read to its size as it was; one that
  // shrinks, to its end.
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(errno, name);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

void PrivateFolder::Replace(const std::string& name, std::string_view bytes) const {
  FileBeingSaved file;
  file.Begin(PinnedPathOf(name));
  file.Write(bytes.data(), bytes.size());
  file.Finish();
  // The save keeps an old file's mode or gives a new one what the umask leaves, such as 0644 under
  // 022, so the mode is narrowed to 0600 afterwards.
  OwnerOnly(name);
}

// The rename shows readers either the old content or the new, but nothing is synced, so a power
// cut may lose the change.
void PrivateFolder::ReplaceUnsynced(const std::string& name, std::string_view bytes) const {
  const std::string temporary = "." + name + ".new";
  const int fd = OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) Fail(errno, temporary);
  // The mode given at opening counts only for a new file; a leftover temporary keeps its own until
  // this call. The first error is kept through the steps below, and the rename happens only
  // without one.
  int err = ::fchmod(fd, 0600) == 0 ? WriteFully(fd, bytes.data(), bytes.size()) : errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::renameat(fd_, temporary.c_str(), fd_, name.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlinkat(fd_, temporary.c_str(), 0);
    Fail(err, name);
  }
}

void PrivateFolder::OwnerOnly(const std::string& name) const {
  // Reading access is enough, since changing the mode depends on ownership.
  const int fd = OpenFile(name, O_RDONLY);
  if (fd < 0) Fail(ENOENT, name);
  const ClosedAtEnd closed(fd);
  if (::fchmod(fd, 0600) != 0) Fail(errno, name);
}

std::string PrivateFolder::PinnedPathOf(const std::string& name) const {
  // FileBeingSaved follows links, so a link under this name must be refused first.
  StatusOf(name);
  // Leads through the open descriptor, so it works only in this process and while this object
  // lives.
  return "/proc/self/fd/" + std::to_string(fd_) + "/" + name;
}

std::vector<std::string> PrivateFolder::Entries(bool folders) const {
  // A fresh opening has its own read position, and closedir can close it without touching fd_.
  const int fd = OpenFolderFd(fd_, ".", 0);
  if (fd < 0) ThrowOsFailure(errno, path_);
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    const int err = errno;
    ::close(fd);
    ThrowOsFailure(err, path_);
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    struct stat st {};
    if (name == "." || name == ".." || ::fstatat(fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Links and special files appear in neither list.
    if (folders ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> PrivateFolder::List() const { return Entries(false); }

std::vector<std::string> PrivateFolder::Folders() const { return Entries(true); }

void PrivateFolder::RemoveFolder(const std::string& name) const {
  // Only an empty folder can be removed; one already gone counts as done.
  if (::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) Fail(errno, name);
}

void PrivateFolder::MoveTo(const std::string& name, const PrivateFolder& to, const std::string& newName) const {
  StatusOf(name);
  // Replaces a file already named newName. Both folders must lie on one file system, and a missing
  // source fails here.
  if (::renameat(fd_, name.c_str(), to.fd_, newName.c_str()) != 0) Fail(errno, name);
}

void PrivateFolder::Remove(const std::string& name) const {
  // Removes the name itself, so a link goes and its target stays.
  if (::unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT) Fail(errno, name);
}

// Makes renames and removals in this folder outlast a power cut. ReplaceUnsynced, MoveTo and
// Remove do not call it, and a move between folders changes two of them.
void PrivateFolder::Sync() const {
  // EINVAL: a file system that has no syncing of folders.
  if (::fsync(fd_) != 0 && errno != EINVAL) ThrowOsFailure(errno, path_);
}

}  // namespace talevorn
