/*
 * Reads the words after the program's name into a CommandLine with getopt_long. The option table
 * is built on each call from the fixed switches and kStoryFormats, and the numeric codes tie its
 * entries to the branches that store them. Whether a switch fits the command is not decided here:
 * SwitchesGiven lists what was set, so that the caller can compare it with what the command takes.
 */
#include "cli/command_line.h"

#include <getopt.h>

#include "files/story_format.h"

namespace talevorn::cli {
namespace {

// Long-only options start at 256, above any character code, so none can be taken for 'h' or for
// the '?' that getopt returns on an error.
enum : int { kHelp = 'h', kVersion = 256, kHtml, kNoLabels, kFrom, kStates, kFormat };

}  // namespace

std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& args) {
  std::vector<option> options{{"help", no_argument, nullptr, kHelp}, {"version", no_argument, nullptr, kVersion},
                               {"html", no_argument, nullptr, kHtml},
                               {"no-labels", no_argument, nullptr, kNoLabels},
                               {"from", required_argument, nullptr, kFrom},
                               {"states", required_argument, nullptr, kStates}};
  for (const StoryFormat* format : kStoryFormats) {
    // The format table names its option with the dashes, "--project".
    options.push_back({format->option + 2, no_argument, nullptr, kFormat});
  }
  options.push_back({nullptr, 0, nullptr, 0});

  // getopt reorders the words it is given, so it gets copies; its messages
  // name the program as the first word does.
  std::vector<std::string> words{kProgramName};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  CommandLine line;
  optind = 0;  // a full start, whatever an earlier call left
  opterr = 1;
  int index = 0;
  for (int got; (got = getopt_long(argc, argv.data(), "h", options.data(), &index)) != -1;) {
    if (got == kHelp) {
      line.help = true;
    } else if (got == kVersion) {
      line.version = true;
    } else if (got == kHtml) {
      line.html = true;
    } else if (got == kNoLabels) {
      line.noLabels = true;
    } else if (got == kFrom) {
      line.from = optarg;
    } else if (got == kStates) {
      line.states = optarg;
    } else if (got == kFormat) {
      // Only long options carry kFormat, so index has been set here. The table's name is whole
      // even when the word was shortened: --proj finds the entry "project", and the dashes are put
      // back for the lookup.
      line.formats.push_back(FormatOfOption(std::string("--") + options[static_cast<std::size_t>(index)].name));
    } else {
      return std::nullopt;
    }
  }
  // getopt has left the operands behind the options, with optind at the first of them; argc leaves
  // out the closing null.
  line.operands.assign(argv.begin() + optind, argv.begin() + argc);
  return line;
}

std::vector<std::string_view> SwitchesGiven(const CommandLine& line) {
  std::vector<std::string_view> given;
  if (line.html) given.push_back("--html");
  if (line.noLabels) given.push_back("--no-labels");
  if (line.from) given.push_back("--from");
  if (line.states) given.push_back("--states");
  return given;
}

}  // namespace talevorn::cli
