#include "cli/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/posix_file.h"

namespace talevorn::cli {

StandardOutputError::StandardOutputError(int err) : std::runtime_error(std::strerror(err)) {}

StandardOutput::StandardOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

void StandardOutput::WriteOut(const char* data, std::size_t size) {
  if (const int err = WriteFully(fd_, data, size); err != 0) throw StandardOutputError(err);
}

void StandardOutput::Flush() {
  const std::size_t held = static_cast<std::size_t>(pptr() - pbase());
  // What could not go out is dropped, so that nothing tries it again.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  WriteOut(buffer_.data(), held);
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  Flush();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize StandardOutput::xsputn(const char* data, std::streamsize size) {
  const auto n = static_cast<std::size_t>(size);
  if (n <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), data, n);
    pbump(static_cast<int>(n));
  } else {
    // More than the room left: what is held goes first, then the text at once.
    Flush();
    WriteOut(data, n);
  }
  return size;
}

int StandardOutput::sync() {
  Flush();
  return 0;
}

void StandardOutput::Close() {
  Flush();
  if (::close(fd_) != 0 && errno != EBADF && errno != EINTR) throw StandardOutputError(errno);
}

}  // namespace talevorn::cli
