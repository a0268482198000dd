/*
 * Ends the process on a broken invariant and gives the checks a private folder for their input
 * files. ScratchPath makes the folder on first use, and the paths it returns are what WriteScratch
 * and ReadScratch are meant to work on.
 */
#include "finding.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace talevorn::fuzz {
namespace {

std::string& ScratchFolder() {
  static std::string folder;
  return folder;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

// A tmpfs keeps the many small writes of a fuzzing run off the disk.
std::string MakeScratchFolder() {
  std::error_code ignored;
  const std::string base =
      std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : std::filesystem::temp_directory_path().string();
  // mkdtemp replaces the six X characters in place, so the pattern becomes the folder's path.
  std::string pattern = base + "/talevorn-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return pattern;
}

}  // namespace

void Finding(const char* what) {
  std::fprintf(stderr, "finding: %s\n", what);
  std::fflush(stderr);
  // Dies by a signal, so exit handlers do not run and the scratch folder stays behind.
  __builtin_trap();
}

std::string ScratchPath(const std::string& name) {
  if (ScratchFolder().empty()) {
    ScratchFolder() = MakeScratchFolder();
    // The folder string was constructed before this registration, so the handler runs before the
    // string is destroyed.
    std::atexit(RemoveScratchFolder);
  }
  return ScratchFolder() + "/" + name;
}

void WriteScratch(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Require(fd >= 0, "scratch file cannot be created");
  std::size_t done = 0;
  // write may take fewer bytes than asked, so it continues from done.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    Require(n > 0, "scratch file cannot be written");
    done += static_cast<std::size_t>(n);
  }
  Require(::close(fd) == 0, "scratch file cannot be closed");
}

std::string ReadScratch(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Require(in.is_open(), "scratch file cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace talevorn::fuzz
