#include "windows_1250.h"

#include <optional>
#include <stdexcept>

#include "files/recoder.h"
#include "files/windows_1250.h"

namespace talevorn::testing {
namespace {

// A test's text that does not convert is a fault of the test.
std::string Converted(const std::string& text, const char* from, const char* to) {
  const std::optional<std::string> out = Recoder(from, to, Unconvertible::Fail)(text);
  if (!out) throw std::runtime_error("not convertible: " + text);
  return *out;
}

}  // namespace

std::string Ansi(const std::string& utf8) { return Converted(utf8, kUtf8, kWindows1250); }

std::string Utf8(const std::string& ansi) { return Converted(ansi, kWindows1250, kUtf8); }

}  // namespace talevorn::testing
