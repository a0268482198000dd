#pragma once

#include <stdexcept>
#include <string>

namespace talevorn {

// I/O failure codes as the error display knows them.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;

// "File not found", ..., "Invalid numeric input"; "I/O error N" for any other code.
std::string FileErrorMessage(int code);

// A failed open, read, write or close of a story file. It ends the running
// handler; the toolkit's dispatch shows what().
class FileError : public std::runtime_error {
 public:
  explicit FileError(int code);
  // A refusal of the program's own (for example a count the tables cannot hold).
  FileError(int code, const std::string& message);
  int code() const noexcept { return code_; }

 private:
  int code_;
};

}  // namespace talevorn
