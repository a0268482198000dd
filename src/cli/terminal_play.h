#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "cli/text_encoding.h"

namespace talevorn::check {
struct WitnessPath;
}

namespace talevorn::cli {

struct Terminal {
  std::istream& in;
  std::ostream& out;
  const TerminalText& text;
  int width;
  bool interactive;  // prompts are shown only to a person at a terminal
  std::string game;  // the game file being played, which no saved state may replace
  // The descriptor `in` reads, waited on between lines so that a resize is
  // shown at once; -1 when `in` has none.
  int inFd = -1;
  // The output is a terminal: when it is resized (SIGWINCH), the current
  // event is shown again wrapped to the new width.
  bool followsResizes = false;
  // play --from: play starts at this path's event, as check::StartPlayAt
  // starts it; nullptr: at event 1.
  const check::WitnessPath* from = nullptr;
};

// The longest input line: far more than any command with a path, so that
// endless input (/dev/zero) cannot take all memory.
inline constexpr std::size_t kMaxInputLine = std::size_t{1} << 16;

// Plays the game in the tables (a game file just read) from event 1 until
// "q" or the end of input. An input line longer than kMaxInputLine ends play
// with std::length_error.
void PlayStory(const Terminal& terminal);

// COLUMNS when it holds a width, else the terminal's own width, else 80.
int TerminalWidth();
// After a resize COLUMNS is out of date: the terminal's own width, else
// `width`.
int ResizedTerminalWidth(int width);

}  // namespace talevorn::cli
