#include "files/named_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "files/path.h"
#include "files/story_format.h"

namespace talevorn {
namespace {

bool HasExtension(const std::string& path, std::string_view extension) {
  const std::string_view name = FileNameOf(path);
  return name.size() >= extension.size() &&
         std::equal(extension.begin(), extension.end(), name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// "." then CR, Ctrl+Z or the end of the file: the first line is a full stop.
bool BeginsWithAFullStopLine(const std::string& path) {
  // Without blocking on a FIFO; only a regular file is read at all.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  char start[2] = {0, 0};
  ssize_t got = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) got = ::read(fd, start, sizeof start);
  ::close(fd);
  return got >= 1 && start[0] == '.' && (got == 1 || start[1] == '\r' || start[1] == '\x1A');
}

}  // namespace

bool IsStateFileName(const std::string& path) { return HasExtension(path, ".sav"); }

const StoryFormat& FormatOfNamedFile(const std::string& path) {
  if (HasExtension(path, ".prj")) return kProjectFormat;
  if (HasExtension(path, ".gra")) return kGameFormat;
  return BeginsWithAFullStopLine(path) ? kGameFormat : kProjectFormat;
}

}  // namespace talevorn
