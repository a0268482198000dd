#pragma once

// Text from one character set into another (iconv): the fields' Windows-1250
// into a dictionary's own set and back, and into the UTF-8 of the personal
// word list.

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace talevorn::spelling {

inline constexpr const char* kWindows1250 = "WINDOWS-1250";
inline constexpr const char* kUtf8 = "UTF-8";

class Recoder {
 public:
  // Throws std::runtime_error when the system knows no such conversion.
  Recoder(const std::string& from, const std::string& to);
  ~Recoder();
  Recoder(const Recoder&) = delete;
  Recoder& operator=(const Recoder&) = delete;

  // None when a character has no place in the target set or the text is not
  // valid in its own.
  std::optional<std::string> operator()(std::string_view text);

 private:
  iconv_t conversion_;
};

}  // namespace talevorn::spelling
