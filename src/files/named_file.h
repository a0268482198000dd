#pragma once

// A story file named outside the file dialogs (on the command line, by a
// file manager): no dialog type says what it is, so its name does, and
// where the name says nothing, what it holds.

#include <string>

namespace talevorn {

struct StoryFormat;

// Whether the name ends in ".sav" (in any case): a saved state, which only a
// game being played can load.
bool IsStateFileName(const std::string& path);

// By the extension, in any case: ".prj" a project, ".gra" a game file. Any
// other name: a game file when its first line holds a single full stop, as
// every game file's does and no project's can (a project begins with its
// count); otherwise a project. A file that cannot be looked into is taken
// for a project, whose reader then reports what is wrong with it.
const StoryFormat& FormatOfNamedFile(const std::string& path);

}  // namespace talevorn
