#pragma once

// Puts the middle of an input onto a border between the pieces a file is
// read in, so that a number, a line end, a CR LF pair or a Ctrl+Z split
// between two pieces reads like any other.

#include <string>
#include <string_view>

namespace talevorn::fuzz {

// One input in eight stands behind `filler` bytes that put the first piece
// border into its middle, one in eight the second; the others stay as they
// are. The filler must read as the file's first line would: blanks before a
// number, or more of a text line whose value is not compared by itself.
std::string AcrossReadBorder(std::string_view input, char filler);

}  // namespace talevorn::fuzz
