#pragma once

// Character-set conversion for what the command-line program prints: story
// texts are Windows-1250 bytes, the program's own texts are UTF-8, and the
// terminal wants its locale's character set.

#include <iconv.h>

#include <array>
#include <string>
#include <string_view>

namespace talevorn::cli {

inline constexpr const char* kStoryCodeset = "WINDOWS-1250";
inline constexpr const char* kUtf8 = "UTF-8";

// One iconv conversion from UTF-8 or from a single-byte character set. A
// character the target cannot hold, or a byte that is no character of the
// source, comes out as "?", so output never stops early. A single-byte source
// is converted once per byte value up front and then by table, since story
// texts run to megabytes.
class Recoder {
 public:
  Recoder(const std::string& from, const std::string& to);
  ~Recoder();
  Recoder(const Recoder&) = delete;
  Recoder& operator=(const Recoder&) = delete;

  std::string operator()(std::string_view text) const;
  void Append(std::string& out, std::string_view text) const;

 private:
  void Convert(std::string& out, std::string_view text) const;

  iconv_t cd_;
  bool identity_;
  bool singleByte_;
  std::array<std::string, 256> byteForms_;
};

// The locale's character set (after setlocale(LC_ALL, "")); UTF-8 when the
// locale names plain ASCII, as an unconfigured C locale does, since the
// terminals and pipes such a locale usually feeds expect UTF-8.
std::string TerminalCodeset();

// The two conversions every printing command needs.
struct TerminalText {
  explicit TerminalText(const std::string& codeset)
      : story(kStoryCodeset, codeset), own(kUtf8, codeset) {}
  Recoder story;  // Windows-1250 story texts
  Recoder own;    // the program's own UTF-8 texts
};

}  // namespace talevorn::cli
