#include "keeping/opened_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace talevorn {
namespace {

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A change stamped `stamp` would show by now in a later change's stamp.
bool Settled(const timespec& stamp, const timespec& now) {
  if (stamp.tv_nsec == 0) return stamp.tv_sec + kSettledCoarseSeconds < now.tv_sec;
  constexpr long kSecond = 1'000'000'000;
  const long long ns = (static_cast<long long>(now.tv_sec) - stamp.tv_sec) * kSecond + (now.tv_nsec - stamp.tv_nsec);
  return ns > kSettledFineNanoseconds;
}

// The same file with the same bytes: a write stamps both times; a name
// removed or given to another file stamps the change time alone, with one
// link fewer.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) &&
         (SameTime(a.st_ctim, b.st_ctim) || a.st_nlink != b.st_nlink);
}

}  // namespace

timespec TimeNow() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

std::optional<OpenedFile> OpenedFile::Open(const std::string& path, timespec now) {
  // Never waits on a FIFO, as the readers do not.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return OpenedFile(fd, opened, now);
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), opened_(other.opened_), at_(other.at_) {}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    opened_ = other.opened_;
    at_ = other.at_;
  }
  return *this;
}

OpenedFile::~OpenedFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OpenedFile::ReadAsOpened(const std::string& path) const {
  struct stat named {};
  if (::stat(path.c_str(), &named) != 0 || !SameFile(named, opened_) || !Unchanged()) return false;
  return Settled(opened_.st_mtim, at_) && Settled(opened_.st_ctim, at_);
}

bool OpenedFile::Unchanged() const {
  struct stat now {};
  return ::fstat(fd_, &now) == 0 && SameFile(now, opened_);
}

}  // namespace talevorn
