#pragma once

// Text from one character set into another (iconv): story texts in
// Windows-1250 into a terminal's set or a dictionary's, and back. Each user
// names what becomes of a character that cannot be converted.

#include <iconv.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talevorn {

inline constexpr const char* kUtf8 = "UTF-8";

// A character the target set cannot hold, or bytes that are no character of
// the source set.
enum class Unconvertible {
  Fail,      // the conversion fails: nothing is converted
  Question,  // "?" stands for it (for a UTF-8 sequence, for all of it)
};

class Recoder {
 public:
  // Throws std::runtime_error when the system knows no such conversion.
  Recoder(const std::string& from, const std::string& to, Unconvertible rule);
  ~Recoder();
  Recoder(const Recoder&) = delete;
  Recoder& operator=(const Recoder&) = delete;

  // None only under Unconvertible::Fail.
  std::optional<std::string> operator()(std::string_view text) const;
  // Appends the converted text to out; false, with out as it was, when it
  // fails.
  bool Append(std::string& out, std::string_view text) const;

 private:
  bool Convert(std::string& out, std::string_view text) const;

  Unconvertible rule_;
  iconv_t cd_;
  bool identity_;
  bool singleByte_;
  // For a single-byte source, each byte's converted form, worked out once:
  // story texts run to megabytes. Empty for a byte that cannot be converted.
  std::array<std::string, 256> byteForms_;
};

}  // namespace talevorn
