#pragma once

// A second, deliberately plain reading of the line rules that the checks
// compare the real readers with: the data end at the physical end or the
// first Ctrl+Z; a text runs to the next CR; a number skips the bytes 0x00 to
// 0x20, takes at most 32 bytes above 0x20 and converts them; every read then
// consumes the rest of its line up to a CR and one LF right after it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talevorn::fuzz {

// "12", "+12", "-12" within 32 bits signed, or "$", "x", "X", "0x", "0X" and
// hexadecimal digits within 32 bits unsigned, taken as two's complement.
std::optional<std::int32_t> ReferenceNumber(std::string_view chars);

class ReferenceLines {
 public:
  explicit ReferenceLines(std::string_view file);

  std::string Text();
  // nullopt where the real read fails with "Invalid numeric input".
  std::optional<std::int32_t> Number();
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  void SkipLine();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace talevorn::fuzz
