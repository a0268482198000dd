#include "files/os_failure.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/file_error.h"
#include "files/path.h"

namespace talevorn {
namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void ThrowOsFailure(int err, const std::string& path) {
  switch (err) {
    case ENOENT: throw FileError(IsFolder(FolderOf(path)) ? kFileNotFound : kInvalidFilename);
    case ENOTDIR: throw FileError(kInvalidFilename);
    case EMFILE:
    case ENFILE: throw FileError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: throw FileError(kFileAccessDenied);
    default:
      // The system's own code and the generic message, even where the code
      // equals one of those above (EIO is 5).
      throw FileError(err, "I/O error " + std::to_string(err));
  }
}

}  // namespace talevorn
