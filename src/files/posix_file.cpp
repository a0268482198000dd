#include "files/posix_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <fstream>
#include <string_view>

#include "files/os_failure.h"
#include "files/path.h"
#include "files/size_limit.h"

namespace talevorn {

int WriteFully(int fd, const char* data, std::size_t size) noexcept {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}
namespace {

// Keeps a temporary file's name within the file system's limit of 255.
constexpr std::size_t kMaxNameKept = 200;
constexpr int kMaxLinkHops = 40;
// A temporary file is named ".NAME.talevorn-RANDOM.tmp": no other program
// and no user writes such a name, and only a name of that form is ever
// removed as a leftover.
constexpr std::string_view kTemporaryMark = ".talevorn-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomBytes = 8;
// Names taken by others (planted, or by chance) are passed over, up to this many.
constexpr unsigned kMaxTemporaryNames = 100;
// A save of the largest story takes minutes on the slowest medium; a day
// leaves room for a machine suspended in the middle of one. A killed save's
// leftover is an owner-only hidden file, harmless until then.
constexpr std::time_t kStaleAfterSeconds = 24 * 60 * 60;

int OpenFd(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

void CloseFd(int& fd) noexcept {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Files are opened without waiting and then read and written as usual: a
// FIFO with no reader, or a device, would otherwise hold the program in open().
bool ClearNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// Another program that honours locks is refused at once rather than waited
// for. A file system without lock support still gets its file read or
// written. The error to fail with, or 0.
int LockError(int fd, int how) {
  return ::flock(fd, how | LOCK_NB) != 0 && errno == EWOULDBLOCK ? EWOULDBLOCK : 0;
}

// A folder is refused like a file that may not be opened; so is anything
// else that is not a regular file.
int ReadRefusal(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  return S_ISREG(st.st_mode) ? 0 : EACCES;
}

// The file a chain of symbolic links ends at; empty when the chain loops.
std::string FollowLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n < 0) return path;
    const std::string_view link(target, static_cast<std::size_t>(n));
    std::string next = link.starts_with('/') ? std::string(link) : FolderPrefixOf(path) + std::string(link);
    // The system's own links (/dev/stdout, /proc/self/fd/N) may name what
    // has no path, such as a pipe: only opening the link itself reaches it.
    struct stat reached {};
    if (::lstat(next.c_str(), &st) != 0 && ::stat(path.c_str(), &reached) == 0) return path;
    path = std::move(next);
  }
  return {};
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Read from the process's status, since umask() can only be read by setting
// it, which another thread could see half done.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with("Umask:")) continue;
    unsigned value = 0;
    const char* start = line.data() + line.find_first_not_of(" \t", 6);
    if (std::from_chars(start, line.data() + line.size(), value, 8).ec == std::errc()) return value;
  }
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return mask;
}

// ".NAME.talevorn-", where NAME is the destination's name as far as a
// temporary file's name keeps it.
std::string TemporaryStem(std::string_view destinationName) {
  return "." + std::string(destinationName.substr(0, kMaxNameKept)) + std::string(kTemporaryMark);
}

bool IsRandomPart(std::string_view text) {
  return text.size() == 2 * kRandomBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Whether name is one this program gives the temporary files of a save to
// the destination named destinationName.
bool IsTemporaryOf(std::string_view name, std::string_view destinationName) {
  const std::string stem = TemporaryStem(destinationName);
  if (!name.starts_with(stem) || !name.ends_with(kTemporarySuffix)) return false;
  name.remove_prefix(stem.size());
  name.remove_suffix(kTemporarySuffix.size());
  return IsRandomPart(name);
}

// A save that was killed leaves its temporary file behind. Only what a save
// to this destination made is removed: a regular file of this user with no
// other name, which no save has written for longer than any save takes.
// Nothing else is touched: not a link, not another user's file, not a
// look-alike name, not a save still running.
void RemoveStaleTemporaries(const std::string& destination) {
  DIR* dir = ::opendir(FolderOf(destination).c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  const std::string_view destinationName = FileNameOf(destination);
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, destinationName)) continue;
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) continue;
    if (now - st.st_mtime <= kStaleAfterSeconds) continue;
    ::unlinkat(dirFd, entry->d_name, 0);
  }
  ::closedir(dir);
}

// The random part of a temporary file's name, in hexadecimal digits; the
// error of the system's random source, or 0.
int RandomPart(std::string& part) {
  unsigned char bytes[kRandomBytes];
  ssize_t got;
  do {
    got = ::getrandom(bytes, sizeof bytes, 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return errno;
  if (got != static_cast<ssize_t>(sizeof bytes)) return EIO;
  constexpr char kHex[] = "0123456789abcdef";
  part.clear();
  for (const unsigned char byte : bytes) {
    part += kHex[byte >> 4];
    part += kHex[byte & 15];
  }
  return 0;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

// ---- reading ----

void FileForReading::Fail(int err) {
  Close();
  ThrowOsFailure(err, path_);
}

void FileForReading::Open(const std::string& path) {
  Close();
  path_ = path;
  read_ = 0;
  size_ = 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) Fail(errno);
  if (const int refused = ReadRefusal(st)) Fail(refused);
  fd_ = OpenFd(path, O_RDONLY | O_NONBLOCK);
  if (fd_ < 0) Fail(errno);
  // The path may have been given to another file meanwhile.
  if (::fstat(fd_, &st) != 0) Fail(errno);
  if (const int refused = ReadRefusal(st)) Fail(refused);
  if (static_cast<std::uint64_t>(st.st_size) > kMaxStoryFileBytes) {
    Close();
    RefuseFileSize(static_cast<std::uint64_t>(st.st_size));
  }
  if (!ClearNonBlocking(fd_)) Fail(errno);
  if (const int err = LockError(fd_, LOCK_SH)) Fail(err);
  size_ = static_cast<std::uint64_t>(st.st_size);
}

std::size_t FileForReading::Read(char* into, std::size_t size) {
  ssize_t n;
  do {
    n = ::read(fd_, into, size);
  } while (n < 0 && errno == EINTR);
  if (n < 0) Fail(errno);
  read_ += static_cast<std::uint64_t>(n);
  if (read_ > kMaxStoryFileBytes) {
    Close();
    RefuseFileBeyondLimit();
  }
  return static_cast<std::size_t>(n);
}

void FileForReading::Close() noexcept { CloseFd(fd_); }

// ---- saving ----

void FileBeingSaved::Fail(int err) {
  const std::string path = destination_;
  Discard();
  ThrowOsFailure(err, path);
}

void FileBeingSaved::Discard() noexcept {
  CloseFd(fd_);
  CloseFd(destinationFd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  std::string().swap(held_);
  written_ = 0;
  way_ = Way::None;
}

void FileBeingSaved::Begin(const std::string& path) {
  Discard();
  destination_ = path;
  const std::string target = FollowLinks(path);
  if (target.empty()) Fail(ELOOP);
  destination_ = target;
  // Opening the destination for writing, without emptying it, refuses a
  // file that may not be written before anything else happens.
  int fd = OpenFd(destination_, O_WRONLY | O_NONBLOCK);
  if (fd < 0 && errno != ENOENT) Fail(errno);
  way_ = Way::Replace;
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      Fail(err);
    }
    if (!S_ISREG(st.st_mode)) {
      // A device or a FIFO cannot be replaced by another file; it is written directly.
      way_ = Way::Direct;
      fd_ = fd;
      if (!ClearNonBlocking(fd_)) Fail(errno);
      if (const int err = LockError(fd_, LOCK_EX)) Fail(err);
      return;
    }
    // Reserving room for an in-place save on a file system that cannot do it
    // itself reads the file to find its holes: the destination is opened for
    // reading too, where it may be.
    const int readWrite = OpenFd(destination_, O_RDWR | O_NONBLOCK);
    struct stat again {};
    if (readWrite >= 0 && ::fstat(readWrite, &again) == 0 && SameFile(st, again)) {
      ::close(fd);
      fd = readWrite;
    } else if (readWrite >= 0) {
      ::close(readWrite);
    }
    destinationFd_ = fd;
    replaced_ = st;
    if (!ClearNonBlocking(destinationFd_)) Fail(errno);
    if (const int err = LockError(destinationFd_, LOCK_EX)) Fail(err);
  }
  RemoveStaleTemporaries(destination_);
  CreateTemporary();
}

// Beside the destination, so that the rename that puts it in place stays
// within one file system; owner-only and never through a planted link, so
// that nobody else can open what is being written.
void FileBeingSaved::CreateTemporary() {
  const std::string folder = FolderPrefixOf(destination_);
  const std::string stem = folder + TemporaryStem(FileNameOf(destination_));
  for (unsigned attempt = 0; attempt < kMaxTemporaryNames; ++attempt) {
    std::string random;
    if (const int err = RandomPart(random)) Fail(err);
    std::string candidate = stem + random + std::string(kTemporarySuffix);
    const int fd = OpenFd(candidate, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      fd_ = fd;
      temporary_ = std::move(candidate);
      return;
    }
    if (errno == EEXIST) continue;
    // A folder of the system's that makes no files (/proc, /sys): the file
    // in it is not one to save a story over.
    if (errno == ENOENT && IsFolder(FolderOf(destination_))) Fail(EACCES);
    // A read-only folder, or a read-only file system under a file mounted
    // from another one: the file itself may still be written.
    if ((errno == EACCES || errno == EPERM || errno == EROFS) && destinationFd_ >= 0) {
      way_ = Way::InPlace;
      return;
    }
    Fail(errno);
  }
  Fail(EEXIST);
}

void FileBeingSaved::Write(const char* data, std::size_t size) {
  if (size > kMaxStoryFileBytes - written_) {
    Discard();
    RefuseFileBeyondLimit();
  }
  written_ += size;
  if (way_ == Way::InPlace) {
    held_.append(data, size);
  } else {
    if (const int err = WriteFully(fd_, data, size); err != 0) Fail(err);
  }
}

void FileBeingSaved::Finish() {
  switch (way_) {
    case Way::None: return;
    case Way::Direct: {
      const int fd = fd_;
      fd_ = -1;
      if (::close(fd) != 0 && errno != EINTR) Fail(errno);
      break;
    }
    case Way::InPlace: RewriteInPlace(held_); break;
    case Way::Replace: Replace(); break;
  }
  Discard();
}

// The old file's owner and group where the saver may give them (a member of
// the group may give the group, only a privileged saver the owner), and its
// mode. When the group cannot be kept, the group the file gets instead has
// no more rights than everybody had. A new file takes the mode the umask leaves.
void FileBeingSaved::GiveTemporaryTheFinalOwnerAndMode() {
  struct stat own {};
  if (::fstat(fd_, &own) != 0) Fail(errno);
  mode_t mode = 0666 & ~CurrentUmask();
  if (destinationFd_ >= 0) {
    mode = replaced_.st_mode & 07777;
    if (replaced_.st_gid != own.st_gid && ::fchown(fd_, static_cast<uid_t>(-1), replaced_.st_gid) != 0) {
      mode = (mode & ~mode_t{070}) | (mode & ((mode & 07) << 3));
    }
    if (replaced_.st_uid != own.st_uid) {
      [[maybe_unused]] const int ignored = ::fchown(fd_, replaced_.st_uid, static_cast<gid_t>(-1));
    }
  }
  if (::fchmod(fd_, mode) != 0) Fail(errno);
}

void FileBeingSaved::Replace() {
  GiveTemporaryTheFinalOwnerAndMode();
  if (::fsync(fd_) != 0) Fail(errno);
  if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
    const int err = errno;
    // A sticky folder lets only a file's owner (or the folder's) replace it,
    // and a file mounted on its own cannot be replaced at all; both may
    // still be written.
    if (destinationFd_ < 0 || (err != EACCES && err != EPERM && err != EBUSY)) Fail(err);
    RewriteInPlace(ContentOfTemporary());
    return;
  }
  temporary_.clear();
  SyncFolder();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail(errno);
}

std::string FileBeingSaved::ContentOfTemporary() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(errno);
  std::string content(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::pread(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  return content;
}

// The new size is reserved before a byte changes, so that a full disk or a
// size limit fails with the old content whole; a failure of the medium
// while the bytes go out leaves the file part new, part old.
void FileBeingSaved::RewriteInPlace(const std::string& content) {
  const int fd = destinationFd_;
  struct stat st {};
  if (::fstat(fd, &st) != 0) Fail(errno);
  const auto size = static_cast<off_t>(content.size());
  if (size > 0) {
    // Where the file system has no reservation of its own, the C library
    // writes a zero byte into each block that holds none of the file's data.
    if (const int err = ::posix_fallocate(fd, 0, size); err != 0) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd, st.st_size);
      Fail(err);
    }
  }
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::pwrite(fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::ftruncate(fd, size) != 0) Fail(errno);
  if (::fsync(fd) != 0) Fail(errno);
}

// The rename is on disk only once the folder is: until then a power cut
// brings the old file back.
void FileBeingSaved::SyncFolder() {
  const int folder = OpenFd(FolderOf(destination_), O_RDONLY | O_DIRECTORY);
  if (folder < 0) {
    // A folder that may be written but not read cannot be opened to sync it.
    ::sync();
    return;
  }
  const int err = ::fsync(folder) == 0 ? 0 : errno;
  ::close(folder);
  // EINVAL: a file system that has no syncing of folders.
  if (err != 0 && err != EINVAL) Fail(err);
}

}  // namespace talevorn
