#pragma once

// Whole files as bytes.

#include <string>
#include <string_view>

namespace talevorn::testing {

// The file's bytes; a file that cannot be read fails the test and gives "".
std::string ReadBytes(const std::string& path);
// Makes or empties the file and writes the bytes; a failure fails the test.
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace talevorn::testing
