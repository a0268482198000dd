/*
 * Runs one command line from its parsed options to an exit code. RunCommand answers help and
 * version itself and hands the rest to RunNamed, which looks the command up in kCommands, refuses
 * switches that are not its own and calls its function. check, play and map test the line's
 * formats and files before ReadStory fills the shared story tables, which their later steps work
 * from; the publishing functions are given the paths instead. Misuse travels as a UsageError to
 * the nearest catch, which decides whose usage line is shown.
 */
#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <optional>

#include "check/story_check.h"
#include "check/witness_path.h"
#include "cli/check_report.h"
#include "cli/command_line.h"
#include "cli/file_identity.h"
#include "cli/help_texts.h"
#include "cli/named_file_error.h"
#include "cli/path_commands.h"
#include "cli/publish.h"
#include "cli/publish_page.h"
#include "cli/story_map.h"
#include "cli/terminal_play.h"
#include "files/story_format.h"
#include "model/story.h"
#include "talevorn_version.h"

namespace talevorn::cli {

// operands[0] is the command itself, so operands must not be empty; CommandOf sees to that before
// a command runs. With one file given for PROJECT and GAME, names[1] makes the message "missing
// GAME".
std::vector<std::string> FilesOf(const CommandLine& line, std::initializer_list<const char*> names) {
  const std::vector<std::string> files(line.operands.begin() + 1, line.operands.end());
  if (files.size() < names.size()) throw UsageError{std::string("missing ") + names.begin()[files.size()], {}};
  if (files.size() > names.size()) throw UsageError{"extra argument", files[names.size()]};
  return files;
}

void ReadStory(const StoryFormat& format, const std::string& path) {
  ClearStory();
  OnFile(path, [&] { format.read(path); });
}

namespace {

void NoFormat(const CommandLine& line) {
  if (!line.formats.empty()) throw UsageError{"unexpected option", line.formats[0]->option};
}

// The one format option of those the command takes.
const StoryFormat& OneFormat(const CommandLine& line, std::initializer_list<const StoryFormat*> taken) {
  std::string names;
  for (const StoryFormat* format : taken) names += (names.empty() ? "" : " or ") + std::string(format->option);
  if (line.formats.empty()) throw UsageError{"missing " + names, {}};
  // The format must be given once: a second one is refused even when it repeats the first, as in
  // --project --project.
  for (std::size_t i = 0; i < line.formats.size(); ++i) {
    const bool takes = std::find(taken.begin(), taken.end(), line.formats[i]) != taken.end();
    if (i > 0 || !takes) throw UsageError{"unexpected option", line.formats[i]->option};
  }
  return *line.formats[0];
}

int Help(const Console& console, const char* help) {
  console.out << console.text.own(help);
  return kExitClean;
}

int Check(const CommandLine& line, const Console& console) {
  const StoryFormat& format = OneFormat(line, {&kProjectFormat, &kGameFormat});
  const std::vector<std::string> files = FilesOf(line, {"FILE"});
  const std::size_t budget = SearchBudgetOf(line);
  ReadStory(format, files[0]);
  const ReplacingRecoder storyToUtf8(kStoryCodeset, kUtf8);
  const std::vector<check::Finding> findings = check::CheckStoryWithPaths(budget).findings;
  // A file for playing only keeps its texts to itself.
  for (const check::Finding& finding : findings) {
    console.out << console.text.own(FindingLine(finding, !format.plays, storyToUtf8)) << '\n';
  }
  // Problems win over an unfinished search. Findings of which none is a problem still give
  // kExitUndecided, so 0 means an empty list.
  if (std::any_of(findings.begin(), findings.end(), check::IsProblem)) return kExitFindings;
  return findings.empty() ? kExitClean : kExitUndecided;
}

int Publish(const CommandLine& line, const Console& console) {
  NoFormat(line);
  const std::vector<std::string> files =
      line.html ? FilesOf(line, {"STORY", "PAGE"}) : FilesOf(line, {"PROJECT", "GAME"});
  const std::string& story = files[0];
  // Equal strings are refused even when no such file exists, a case that SameFile alone would let
  // through.
  const std::string& target = files[1];
  // The game or the page would replace the story it is made from.
  if (story == target || SameFile(story, target)) {
    const char* refusal = line.html ? "To jest plik opowieści: zapisz stronę w innym pliku."
                                    : "To jest plik projektu: zapisz grę w innym pliku.";
    console.err << kProgramName << ": " << target << ": " << console.text.own(refusal) << '\n';
    return kExitFailure;
  }
  if (line.html) {
    PublishPage(story, target);
  } else {
    PublishGame(story, target);
  }
  return kExitClean;
}

int Play(const CommandLine& line, const Console& console) {
  NoFormat(line);
  const std::vector<std::string> files = FilesOf(line, {"GAME"});
  const std::optional<std::int32_t> from = line.from ? std::optional(EventNumberOf(*line.from)) : std::nullopt;
  const std::size_t budget = SearchBudgetOf(line);
  ReadStory(kGameFormat, files[0]);
  // Worked out after ReadStory, since the search uses the loaded tables. PlayStory gets a pointer
  // into start, so start has to live until it returns.
  const std::optional<check::WitnessPath> start =
      from ? std::optional(StartOfPlay(*from, budget, console)) : std::nullopt;
  // Input and output are tested apart: with input from a pipe and output on a terminal,
  // interactive is false and followsResizes is true.
  PlayStory({.in = std::cin,
             .out = console.out,
             .text = console.text,
             .width = TerminalWidth(),
             .interactive = isatty(STDIN_FILENO) == 1,
             .game = files[0],
             .inFd = STDIN_FILENO,
             .followsResizes = isatty(STDOUT_FILENO) == 1,
             .from = start ? &*start : nullptr});
  return kExitClean;
}

int Map(const CommandLine& line, const Console& console) {
  // Called for its check alone; with one format taken, the result can only be kProjectFormat.
  OneFormat(line, {&kProjectFormat});
  const std::vector<std::string> files = FilesOf(line, {"FILE"});
  ReadStory(kProjectFormat, files[0]);
  console.out << StoryMapDot(ReplacingRecoder(kStoryCodeset, kUtf8), !line.noLabels);
  return kExitClean;
}

// Which of the command's usage lines a misused command line was meant for.
std::size_t FirstForm(const CommandLine&) { return 0; }
std::size_t CheckForm(const CommandLine& line) { return !line.formats.empty() && line.formats[0] == &kGameFormat; }
std::size_t PublishForm(const CommandLine& line) { return line.html; }

// A switch has to be spelled in switches as SwitchesGiven spells it, or RunNamed refuses it. form
// returns a zero-based usage line of help, and entries that leave it out use the first.
struct Command {
  const char* name;
  int (*run)(const CommandLine& line, const Console& console);
  const char* help;
  std::vector<std::string_view> switches;  // the switches of its own
  std::size_t (*form)(const CommandLine& line) = FirstForm;
};

const Command kCommands[] = {
    {"check", Check, kCheckHelp, {"--states"}, CheckForm},
    {"publish", Publish, kPublishHelp, {"--html"}, PublishForm},
    {"play", Play, kPlayHelp, {"--from", "--states"}},
    {"map", Map, kMapHelp, {"--no-labels"}},
    {"path", PathCommand, kPathHelp, {"--states"}},
    {"stats", StatsCommand, kStatsHelp, {"--states"}},
};

const Command* CommandNamed(const std::string& name) {
  for (const Command& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// Line `form` of the help's usage lines ("Użycie: ..." and the lines
// indented under it), as a line of its own.
std::string UsageLine(const char* help, std::size_t form) {
  constexpr std::string_view kHead = "Użycie: ";
  std::string_view rest(help);
  std::string_view line;
  for (std::size_t i = 0; i <= form; ++i) {
    line = rest.substr(0, rest.find('\n'));
    // The minimum covers a last line without a line break, where size() + 1 would run past the
    // end.
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
  }
  // Cutting at the program's name drops the head of the first line as well as the indent of later
  // ones. A usage line without that name would make substr throw.
  return std::string(kHead) + std::string(line.substr(line.find(kProgramName)));
}

int ShowUsageError(const Console& console, const UsageError& error, const Command* command, const CommandLine& line) {
  console.err << kProgramName << ": ";
  if (command != nullptr) console.err << command->name << ": ";
  console.err << error.problem;
  if (error.argument) console.err << " '" << *error.argument << "'";
  const std::string usage = command != nullptr ? UsageLine(command->help, command->form(line)) : UsageLine(kMainHelp, 0);
  console.err << '\n' << console.text.own(usage) << '\n' << console.text.own(kUsageHint);
  return kExitFailure;
}

// The command named first, or a usage error.
const Command& CommandOf(const CommandLine& line) {
  if (line.operands.empty()) throw UsageError{"missing COMMAND", {}};
  // "help" alone is answered by RunCommand, so here it comes with more words, and "help check" is
  // reported as an extra argument, not as an unknown command.
  if (line.operands[0] == "help" && line.operands.size() > 1) throw UsageError{"extra argument", line.operands[1]};
  const Command* command = CommandNamed(line.operands[0]);
  if (command == nullptr) throw UsageError{"unknown command", line.operands[0]};
  return *command;
}

// Runs the named command, whose own usage errors show its usage line.
int RunNamed(const CommandLine& line, const Console& console) {
  // Errors from CommandOf pass on to RunCommand, which shows the main usage line, as no command is
  // known yet.
  const Command& command = CommandOf(line);
  try {
    // Tested before the command runs, so a foreign switch is refused before a story is read or
    // written.
    for (std::string_view given : SwitchesGiven(line)) {
      if (std::find(command.switches.begin(), command.switches.end(), given) == command.switches.end()) {
        throw UsageError{"unexpected option", std::string(given)};
      }
    }
    return command.run(line, console);
  } catch (const UsageError& error) {
    return ShowUsageError(console, error, &command, line);
  }
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, const Console& console) {
  const std::optional<CommandLine> line = ReadCommandLine(args);
  if (!line) {
    console.err << console.text.own(kUsageHint);
    return kExitFailure;
  }
  const std::vector<std::string>& operands = line->operands;
  const bool helpCommand = operands.size() == 1 && operands[0] == "help";
  try {
    // Help comes before version and before the checks of formats, files and switches: "check
    // --help" needs no file.
    if (line->help || helpCommand) {
      if (operands.empty() || helpCommand) return Help(console, kMainHelp);
      return Help(console, CommandOf(*line).help);
    }
    if (line->version) {
      console.out << kProgramName << ' ' << TALEVORN_VERSION << '\n';
      return kExitClean;
    }
    return RunNamed(*line, console);
  } catch (const UsageError& error) {
    return ShowUsageError(console, error, nullptr, *line);
  }
}

}  // namespace talevorn::cli
