/*
 * Prepares data for embedding in a web page: Base64 carries arbitrary bytes as plain letters, and
 * HtmlText keeps text readable but free of markup.
 */
#include "cli/page_text.h"

namespace talevorn::cli {

// Written through a pointer into the sized text: appending a character at a
// time checks the capacity on every one, and stories run to megabytes.
std::string Base64(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Prefilled with "=", so the padding is never written separately: 4 bytes give (4 + 2) / 3 * 4 =
  // 8 characters.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, o += 4) {
    const unsigned group = unsigned{in[i]} << 16 | unsigned{in[i + 1]} << 8 | in[i + 2];
    o[0] = kAlphabet[group >> 18];
    o[1] = kAlphabet[(group >> 12) & 63];
    o[2] = kAlphabet[(group >> 6) & 63];
    o[3] = kAlphabet[group & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    // One byte left fills two characters, two fill three: "M" (77) gives indexes 19 and 16, so
    // "TQ==".
    const unsigned group = unsigned{in[i]} << 16 | (left == 2 ? unsigned{in[i + 1]} << 8 : 0);
    o[0] = kAlphabet[group >> 18];
    o[1] = kAlphabet[(group >> 12) & 63];
    if (left == 2) o[2] = kAlphabet[(group >> 6) & 63];
  }
  return out;
}

std::string HtmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
  }
  return out;
}

}  // namespace talevorn::cli
