#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/text_encoding.h"

namespace talevorn {
struct StoryFormat;
}

namespace talevorn::cli {

struct CommandLine;

inline constexpr int kExitClean = 0;
inline constexpr int kExitFindings = 1;  // check found something
inline constexpr int kExitFailure = 2;   // a file could not be read or written, or a usage error
inline constexpr int kExitUndecided = 3; // the search of play ran out of its budget

struct Console {
  std::ostream& out;
  std::ostream& err;
  const TerminalText& text;
};

// A command line that names no command or misuses one: what is wrong, and
// the argument it concerns when there is one (printed as it was given).
struct UsageError {
  std::string problem;
  std::optional<std::string> argument;
};

// The command's files, exactly one for each name; a usage error otherwise.
std::vector<std::string> FilesOf(const CommandLine& line, std::initializer_list<const char*> names);
// Empties the tables and reads the story file into them.
void ReadStory(const StoryFormat& format, const std::string& path);

// Runs the subcommand named by args[0] with the rest of args. File failures
// are left to the caller, which shows them as the error display does.
int RunCommand(const std::vector<std::string>& args, const Console& console);

}  // namespace talevorn::cli
