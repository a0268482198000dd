#pragma once

// Line breaking for story texts, which are single-byte Windows-1250: one byte
// is one column.

#include <string>
#include <string_view>
#include <vector>

namespace talevorn::cli {

// Control bytes become blanks, except LF when keepLineFeeds is set.
std::string PrintableText(std::string_view text, bool keepLineFeeds);

// Breaks the text into lines of at most width bytes: at the last blank that
// fits, or inside a word longer than the width. LF starts a new line; the
// blanks at a break are dropped. An empty text gives no lines. The lines are
// views into the text.
std::vector<std::string_view> WrapText(std::string_view text, int width);

// Lays the items out on lines of at most width columns, two blanks apart,
// breaking only between items; an item wider than that stands alone on its
// line. The items are UTF-8: a character is one column.
std::vector<std::string> WrapItems(const std::vector<std::string>& items, int width);

// The start of a text for a label: the whole text when it has at most maxBytes,
// otherwise its first maxBytes cut back to a word's end when one lies in the
// second half; *cut tells whether anything was left off.
std::string TextStart(std::string_view text, std::size_t maxBytes, bool* cut);

}  // namespace talevorn::cli
