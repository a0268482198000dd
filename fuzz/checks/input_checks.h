#pragma once

// One check per reader of outside input. Each runs the reader on the input
// and stops the process at the first broken invariant (see finding.h), so
// the same checks serve the libFuzzer targets and the replay of their corpora
// in the test suite.

#include <string_view>

namespace talevorn::fuzz {

// The input as a project file: read, compared with an independent reading,
// then written back and read back to the same tables.
void CheckProjectFile(std::string_view input);
// The input as a game file named story.gra, likewise.
void CheckGameFile(std::string_view input);
// The input as a saved-state file of the game whose GameId is the input's
// first line, so that the reader goes on to the flags.
void CheckStateFile(std::string_view input);
// The input as a file read with nothing but number reads.
void CheckNumberLines(std::string_view input);
// The input as the text of an editor field given to StrToInt.
void CheckStrToInt(std::string_view input);
// The input taken apart into a story, written as a project and as a game
// file: each gives the format's bytes and reads back to the same tables,
// texts as the writers make them one line each.
void CheckStoryWriters(std::string_view input);

}  // namespace talevorn::fuzz
