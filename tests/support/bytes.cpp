/*
 * Reads and writes whole files in binary mode, so line ends stay as they are, and reports trouble
 * as a test failure.
 */
#include "bytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace talevorn::testing {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Not fatal: the test goes on with an empty string.
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

}  // namespace talevorn::testing
