#pragma once

// A project file as "Otwórz" reads it, held open from just before the read
// so that its bytes can still be copied once the read is done, whatever
// becomes of its name meanwhile (given to another file, removed). Its
// status is taken when it is opened: a change of its bytes since shows in
// its size or its times.

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <string>

namespace talevorn {

// How long before it is opened the file's last change must be for a later
// change to show in its times: a change stamps the clock's current tick,
// which is a few milliseconds where times are kept to the nanosecond; some
// file systems keep whole seconds, or even two.
inline constexpr long kSettledFineNanoseconds = 100'000'000;
inline constexpr std::time_t kSettledCoarseSeconds = 3;

// The time now, as file times are stamped.
timespec TimeNow();

class OpenedFile {
 public:
  // The regular file at path, opened before it is read at the time `now`;
  // none when it cannot be opened or is no regular file.
  static std::optional<OpenedFile> Open(const std::string& path, timespec now = TimeNow());

  OpenedFile(OpenedFile&& other) noexcept;
  OpenedFile& operator=(OpenedFile&& other) noexcept;
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile();

  // After the read: path still names this file, it has not changed since
  // it was opened, and its last change was settled then, so that what was
  // read is what its bytes are as long as Unchanged() holds.
  bool ReadAsOpened(const std::string& path) const;
  // Its bytes are still as they were when it was opened.
  bool Unchanged() const;
  int Descriptor() const { return fd_; }
  std::size_t Size() const { return static_cast<std::size_t>(opened_.st_size); }

 private:
  OpenedFile(int fd, const struct stat& opened, timespec at) : fd_(fd), opened_(opened), at_(at) {}

  int fd_ = -1;
  struct stat opened_ {};
  timespec at_{};  // when it was opened
};

}  // namespace talevorn
