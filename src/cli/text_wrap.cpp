/*
 * Prepares text for narrow output: it blanks control bytes, breaks text into lines and shortens it
 * for labels. Story text is measured in bytes, but WrapItems counts UTF-8 characters.
 */
#include "cli/text_wrap.h"

#include <algorithm>

namespace talevorn::cli {

std::string PrintableText(std::string_view text, bool keepLineFeeds) {
  std::string out(text);
  for (char& c : out) {
    // Without the cast, letters above 0x7F could be negative and would be blanked as control
    // bytes.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && !(keepLineFeeds && c == '\n')) || byte == 0x7F) c = ' ';
  }
  return out;
}

std::vector<std::string_view> WrapText(std::string_view text, int width) {
  const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    // A text ending in LF yields a final empty line: "a\n" gives "a" and "".
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    do {
      if (paragraph.size() <= limit) {
        lines.push_back(paragraph);
        break;
      }
      // The blank may lie just past the limit: "abc def" at width 3 is cut at index 3, giving
      // "abc" and "def".
      std::size_t cut = paragraph.rfind(' ', limit);
      std::size_t lineEnd = cut == std::string_view::npos ? 0 : cut;
      while (lineEnd > 0 && paragraph[lineEnd - 1] == ' ') --lineEnd;
      if (lineEnd == 0) {  // no blank after the first word: break inside it
        cut = limit;
        lineEnd = limit;
      }
      lines.push_back(paragraph.substr(0, lineEnd));
      // When only blanks remain, the paragraph becomes empty and adds no further line.
      const std::size_t next = paragraph.find_first_not_of(' ', cut);
      paragraph = next == std::string_view::npos ? std::string_view() : paragraph.substr(next);
    } while (!paragraph.empty());
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

namespace {

std::size_t Utf8Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    // "Otwórz" has seven bytes but six columns.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columns;  // not a continuation byte
  }
  return columns;
}

}  // namespace

std::vector<std::string> WrapItems(const std::vector<std::string>& items, int width) {
  constexpr std::string_view kGap = "  ";
  const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::size_t columns = 0;
  for (const std::string& item : items) {
    const std::size_t itemColumns = Utf8Columns(item);
    // Items of 11, 10, 10 and 10 columns at width 40 fill 35 with the first three; the fourth
    // would need 47 and starts a new line.
    if (!lines.empty() && columns + kGap.size() + itemColumns <= limit) {
      lines.back() += std::string(kGap) + item;
      columns += kGap.size() + itemColumns;
    } else {
      lines.push_back(item);
      columns = itemColumns;
    }
  }
  return lines;
}

std::string TextStart(std::string_view text, std::size_t maxBytes, bool* cut) {
  *cut = text.size() > maxBytes;
  if (!*cut) return std::string(text);
  std::size_t end = text.rfind(' ', maxBytes);
  // With maxBytes 60, a last blank at 25 lies before 30 and would lose too much, so the text is
  // cut at 60, inside the word.
  if (end == std::string_view::npos || end < maxBytes / 2) end = maxBytes;
  // The ellipsis that follows replaces a cut-off sentence's own punctuation.
  while (end > 0 && std::string_view(" ,.;:").find(text[end - 1]) != std::string_view::npos) --end;
  return std::string(text.substr(0, end));
}

}  // namespace talevorn::cli
