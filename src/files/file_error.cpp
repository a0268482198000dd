/*
 * Pairs an I/O code with the text that what() returns, either looked up from the code or supplied
 * by the caller.
 */
#include "files/file_error.h"

namespace talevorn {

std::string FileErrorMessage(int code) {
  switch (code) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kFileAccessDenied: return "File access denied";
    case kReadBeyondEnd: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    case kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

FileError::FileError(int code) : FileError(code, FileErrorMessage(code)) {}

// The text is taken as given and not checked against the code, so code 0 can carry a message of
// its own.
FileError::FileError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

}  // namespace talevorn
