#pragma once

// Standard output through a buffer whose every write is checked. Output that
// cannot be written (a full disk, a reader gone, the file size limit) is a
// failure of the command, never a quiet loss: the write that failed throws
// StandardOutputError, and so does the final write-out and close.

#include <array>
#include <stdexcept>
#include <streambuf>

namespace talevorn::cli {

// what() is the system's reason ("No space left on device").
class StandardOutputError : public std::runtime_error {
 public:
  explicit StandardOutputError(int err);
};

class StandardOutput : public std::streambuf {
 public:
  explicit StandardOutput(int fd);
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Writes out what is held back and closes the descriptor. A descriptor
  // that was never open fails only if something was written to it.
  void Close();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  void WriteOut(const char* data, std::size_t size);
  void Flush();

  int fd_;
  std::array<char, std::size_t{1} << 16> buffer_{};
};

}  // namespace talevorn::cli
