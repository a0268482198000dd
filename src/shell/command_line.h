#pragma once

// talevorn's command line, read before the toolkit starts, so that --help
// and --version need no display: the program's own options (getopt_long),
// the toolkit's options passed on to it, and at most one story file.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace talevorn {

struct StartUp {
  // Set when the program ends at once with this status (after --help,
  // --version or a wrong command line, whose message is already written).
  std::optional<int> exitStatus;
  // The program's name and the toolkit's options, for the application object.
  std::vector<std::string> toolkitArgs;
  // The story file to open once the editor is up; empty for none.
  std::string file;
};

inline constexpr int kExitUsage = 2;

// Written, with the exit status 2, when the windows have no display to go to.
inline constexpr const char* kNoDisplayLine =
    "talevorn: nie ma ekranu, na którym mogłyby się pokazać okna (ani DISPLAY, ani WAYLAND_DISPLAY nie "
    "prowadzi do niego); w terminalu grę odtwarza „talevorn-cli play GRA.gra”.";

// Writes --help and --version to `out`, a wrong command line's message to `err`.
StartUp ReadCommandLine(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace talevorn
