/*
 * Reads lines the plain way, as the yardstick for the real readers. The constructor cuts the data
 * at the first Ctrl+Z; Text and Number then move one shared position forward, so they must be
 * called in the file's own order.
 */
#include "reference_lines.h"

#include <algorithm>

namespace talevorn::fuzz {
namespace {

constexpr std::size_t kNumberChars = 32;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t HexPrefixLength(std::string_view s) {
  // The two-character prefix is tried first; a plain "0" matches neither test and goes on as
  // decimal.
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return 2;
  if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) return 1;
  return 0;
}

}  // namespace

std::optional<std::int32_t> ReferenceNumber(std::string_view s) {
  if (const std::size_t prefix = HexPrefixLength(s); prefix > 0) {
    if (s.size() == prefix) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : s.substr(prefix)) {
      const int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      // Tested after each digit, so value cannot overflow however many digits follow.
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // 2147483648 may pass here, since with a minus sign it is the lowest value; the test after the
    // loop refuses it without one.
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 0x7FFFFFFF) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

ReferenceLines::ReferenceLines(std::string_view file) : data_(file.substr(0, file.find('\x1a'))) {}

void ReferenceLines::SkipLine() {
  // A lone LF does not end a line.
  const std::size_t cr = data_.find('\r', pos_);
  if (cr == std::string_view::npos) {
    pos_ = data_.size();
    return;
  }
  pos_ = cr + 1;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

std::string ReferenceLines::Text() {
  const std::size_t end = std::min(data_.find('\r', pos_), data_.size());
  std::string text(data_.substr(pos_, end - pos_));
  SkipLine();
  return text;
}

std::optional<std::int32_t> ReferenceLines::Number() {
  while (pos_ < data_.size() && static_cast<unsigned char>(data_[pos_]) <= 0x20) ++pos_;
  if (AtEnd()) return 0;
  const std::size_t start = pos_;
  // Of 31 zeros followed by "12", the 32 bytes taken end in "1": the result is 1 and SkipLine
  // drops the "2".
  while (pos_ < data_.size() && pos_ - start < kNumberChars && static_cast<unsigned char>(data_[pos_]) > 0x20) {
    ++pos_;
  }
  const std::optional<std::int32_t> number = ReferenceNumber(data_.substr(start, pos_ - start));
  // After a bad number the position stays inside its line, so callers stop reading there.
  if (number) SkipLine();
  return number;
}

}  // namespace talevorn::fuzz
