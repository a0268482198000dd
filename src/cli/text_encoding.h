#pragma once

// Character-set conversion for what the command-line program prints: story
// texts are Windows-1250 bytes, the program's own texts are UTF-8, and the
// terminal wants its locale's character set.

#include <string>
#include <string_view>

#include "files/recoder.h"
#include "files/windows_1250.h"

namespace talevorn::cli {

inline constexpr const char* kStoryCodeset = kWindows1250;
using talevorn::kUtf8;

// A conversion whose output never stops early: a character the target
// cannot hold is transliterated where the system can (not into UTF-8, which
// holds them all), and else, like a byte that is no character of the
// source, printed as "?".
class ReplacingRecoder {
 public:
  ReplacingRecoder(const std::string& from, const std::string& to);

  std::string operator()(std::string_view text) const;
  void Append(std::string& out, std::string_view text) const;

 private:
  Recoder recoder_;
};

// The locale's character set (after setlocale(LC_ALL, "")); UTF-8 when the
// locale names plain ASCII, as an unconfigured C locale does, since the
// terminals and pipes such a locale usually feeds expect UTF-8.
std::string TerminalCodeset();

// The two conversions every printing command needs.
struct TerminalText {
  explicit TerminalText(const std::string& codeset)
      : story(kStoryCodeset, codeset), own(kUtf8, codeset) {}
  ReplacingRecoder story;  // Windows-1250 story texts
  ReplacingRecoder own;    // the program's own UTF-8 texts
};

}  // namespace talevorn::cli
