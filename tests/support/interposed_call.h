#pragma once

// For a test program that puts its own C library calls in front of the
// library's (fsync, rename, ...) to see what the code under test calls.

#include <dlfcn.h>
#include <unistd.h>

#include <string>

namespace talevorn::testing {

// The C library's own function of that name, which the interposed one passes the call on to.
template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// The path the descriptor reaches, as the kernel names it; "?" for none.
inline std::string PathOfDescriptor(int fd) {
  char path[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
  return n < 0 ? "?" : std::string(path, static_cast<std::size_t>(n));
}

}  // namespace talevorn::testing
