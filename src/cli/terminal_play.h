#pragma once

#include <istream>
#include <ostream>

#include "cli/text_encoding.h"

namespace talevorn::cli {

struct Terminal {
  std::istream& in;
  std::ostream& out;
  const TerminalText& text;
  int width;
  bool interactive;  // prompts are shown only to a person at a terminal
};

// Plays the game in the tables (a game file just read) from event 1 until
// "q" or the end of input.
void PlayStory(const Terminal& terminal);

// COLUMNS when it holds a width, else the terminal's own width, else 80.
int TerminalWidth();

}  // namespace talevorn::cli
