#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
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

int Usage(const Console& console, const char* help) {
  console.err << console.text.own(help);
  return kExitFailure;
}

void ReadStory(const StoryFormat& format, const std::string& path) {
  ClearStory();
  OnFile(path, [&] { format.read(path); });
}

namespace {

// The command's files, after the command's own name.
std::vector<std::string> FilesOf(const CommandLine& line) { return {line.operands.begin() + 1, line.operands.end()}; }

int Help(const Console& console, const char* help) {
  console.out << console.text.own(help);
  return kExitClean;
}

int Check(const CommandLine& line, const Console& console) {
  const std::vector<std::string> files = FilesOf(line);
  if (line.formats.size() != 1 || files.size() != 1) return Usage(console, kCheckHelp);
  const StoryFormat& format = *line.formats[0];
  const std::optional<std::size_t> budget = SearchBudgetOf(line);
  if (!budget) return Usage(console, kCheckHelp);
  ReadStory(format, files[0]);
  const Recoder storyToUtf8(kStoryCodeset, kUtf8);
  const std::vector<check::Finding> findings = check::CheckStoryWithPaths(*budget).findings;
  // A file for playing only keeps its texts to itself.
  for (const check::Finding& finding : findings) {
    console.out << console.text.own(FindingLine(finding, !format.plays, storyToUtf8)) << '\n';
  }
  if (std::any_of(findings.begin(), findings.end(), check::IsProblem)) return kExitFindings;
  return findings.empty() ? kExitClean : kExitUndecided;
}

int Publish(const CommandLine& line, const Console& console) {
  const std::vector<std::string> files = FilesOf(line);
  if (!line.formats.empty() || files.size() != 2) return Usage(console, kPublishHelp);
  const std::string& story = files[0];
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
  const std::vector<std::string> files = FilesOf(line);
  if (!line.formats.empty() || files.size() != 1) return Usage(console, kPlayHelp);
  const std::optional<std::int32_t> from = line.from ? EventNumberOf(*line.from) : std::nullopt;
  const std::optional<std::size_t> budget = SearchBudgetOf(line);
  if ((line.from && !from) || !budget) return Usage(console, kPlayHelp);
  ReadStory(kGameFormat, files[0]);
  const std::optional<check::WitnessPath> start =
      from ? std::optional(StartOfPlay(*from, *budget, console)) : std::nullopt;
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
  const std::vector<std::string> files = FilesOf(line);
  if (line.formats.size() != 1 || line.formats[0] != &kProjectFormat || files.size() != 1) {
    return Usage(console, kMapHelp);
  }
  ReadStory(kProjectFormat, files[0]);
  console.out << StoryMapDot(Recoder(kStoryCodeset, kUtf8), !line.noLabels);
  return kExitClean;
}

struct Command {
  const char* name;
  int (*run)(const CommandLine& line, const Console& console);
  const char* help;
  bool takesHtml = false;
  bool takesNoLabels = false;
  bool takesFrom = false;
  bool searches = false;  // takes --states, the search's budget
};

constexpr Command kCommands[] = {
    {.name = "check", .run = Check, .help = kCheckHelp, .searches = true},
    {.name = "publish", .run = Publish, .help = kPublishHelp, .takesHtml = true},
    {.name = "play", .run = Play, .help = kPlayHelp, .takesFrom = true, .searches = true},
    {.name = "map", .run = Map, .help = kMapHelp, .takesNoLabels = true},
    {.name = "path", .run = PathCommand, .help = kPathHelp, .searches = true},
    {.name = "stats", .run = StatsCommand, .help = kStatsHelp, .searches = true},
};

const Command* CommandNamed(const std::string& name) {
  for (const Command& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args, const Console& console) {
  const std::optional<CommandLine> line = ReadCommandLine(args);
  if (!line) {
    console.err << console.text.own(kUsageHint);
    return kExitFailure;
  }
  const std::vector<std::string>& operands = line->operands;
  const Command* command = operands.empty() ? nullptr : CommandNamed(operands[0]);
  const bool helpCommand = operands.size() == 1 && operands[0] == "help";
  if (line->help || helpCommand) {
    if (command != nullptr) return Help(console, command->help);
    return operands.empty() || helpCommand ? Help(console, kMainHelp) : Usage(console, kMainHelp);
  }
  if (line->version) {
    console.out << kProgramName << ' ' << TALEVORN_VERSION << '\n';
    return kExitClean;
  }
  if (command == nullptr) return Usage(console, kMainHelp);
  // A switch of another command.
  if ((line->html && !command->takesHtml) || (line->noLabels && !command->takesNoLabels) ||
      (line->from && !command->takesFrom) || (line->states && !command->searches)) {
    return Usage(console, command->help);
  }
  return command->run(*line, console);
}

}  // namespace talevorn::cli
