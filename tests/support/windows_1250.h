#pragma once

// The stories' character set for tests that have no window toolkit: the
// same text in Windows-1250 and back.

#include <string>

namespace talevorn::testing {

std::string Ansi(const std::string& utf8);
std::string Utf8(const std::string& ansi);

}  // namespace talevorn::testing
