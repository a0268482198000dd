#pragma once

// The words of a text in Windows-1250, as a speller checks them and the
// story's statistics count them: runs of letters (Polish and the code page's
// other letters among them), joined across a hyphen or an apostrophe between
// letters. A run with a digit in it ("3D", "x2") is no word to check.

#include <optional>
#include <string_view>
#include <vector>

#include "files/windows_1250.h"

namespace talevorn {

// Characters (bytes) of the text: one byte is one character in Windows-1250.
struct WordSpan {
  int start = 0;
  int length = 0;
  friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

using windows1250::IsLetter;
std::vector<WordSpan> WordsOf(std::string_view text);
int CountWords(std::string_view text);
// The word the character at position belongs to, or the one that ends just
// before it (a click on a word's last half puts the position after it).
std::optional<WordSpan> WordAt(std::string_view text, int position);

}  // namespace talevorn
