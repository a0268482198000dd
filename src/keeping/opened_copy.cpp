#include "keeping/opened_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "files/posix_file.h"

namespace talevorn {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

// From offset `at` on, through the process where the kernel cannot copy
// between the two files (another file system, an older kernel).
bool CopyThroughBuffer(int from, off_t at, int to, std::size_t left) {
  std::vector<char> buffer(kBufferBytes);
  while (left > 0) {
    const ssize_t got = ::pread(from, buffer.data(), std::min(left, buffer.size()), at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // 0: the file is shorter than it was
    if (WriteFully(to, buffer.data(), static_cast<std::size_t>(got)) != 0) return false;
    at += got;
    left -= static_cast<std::size_t>(got);
  }
  return true;
}

// The file's bytes copied by the kernel, page cache to page cache.
bool CopyBytes(int from, int to, std::size_t size) {
  off_t at = 0;
  std::size_t left = size;
  while (left > 0) {
    const ssize_t copied = ::copy_file_range(from, &at, to, nullptr, left, 0);
    if (copied < 0 && errno == EINTR) continue;
    if (copied < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
      return CopyThroughBuffer(from, at, to, left);
    }
    if (copied <= 0) return false;
    left -= static_cast<std::size_t>(copied);
  }
  return true;
}

bool CopyIntoTemporary(const OpenedFile& file, int to) {
  return ::fchmod(to, S_IRUSR | S_IWUSR) == 0 && CopyBytes(file.Descriptor(), to, file.Size()) && file.Unchanged();
}

}  // namespace

bool CopyOpenedFile(OpenedFile file, int folderFd, const std::string& name, const std::string& old) {
  const std::string temporary = "." + name + ".part";
  const int to = ::openat(folderFd, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
  bool made = to >= 0;
  if (made) {
    const bool copied = CopyIntoTemporary(file, to);
    made = ::close(to) == 0 && copied &&
           ::renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) == 0;
    if (!made) ::unlinkat(folderFd, temporary.c_str(), 0);
  }
  // The journal names the new copy already, made here or not.
  ::unlinkat(folderFd, old.c_str(), 0);
  return made;
}

}  // namespace talevorn
