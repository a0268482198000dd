#pragma once

// talevorn-cli's arguments as GNU programs read them: options may stand
// anywhere, before or after the command and its files, "--" ends them, and a
// long option may be shortened while it stays unambiguous.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talevorn {
struct StoryFormat;
}

namespace talevorn::cli {

inline constexpr const char* kProgramName = "talevorn-cli";

struct CommandLine {
  bool help = false;     // -h, --help
  bool version = false;  // --version
  bool html = false;     // --html, publish's page
  bool noLabels = false; // --no-labels, map's edges without captions
  std::optional<std::string> from;    // --from N, play's first event, as typed
  std::optional<std::string> states;  // --states N, the search's budget, as typed
  // Each format option given (--project, --game), in the order given.
  std::vector<const StoryFormat*> formats;
  // The command, then its files.
  std::vector<std::string> operands;
};

// nullopt for an option that is unknown or misused, which getopt has then
// reported on standard error under the program's name.
std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& args);

// The switches of single commands that the line gives ("--html"), each of
// which only its own commands take.
std::vector<std::string_view> SwitchesGiven(const CommandLine& line);

}  // namespace talevorn::cli
