#include "cli/commands.h"

#include <unistd.h>

#include <iostream>

#include "check/story_check.h"
#include "cli/check_report.h"
#include "cli/help_texts.h"
#include "cli/publish.h"
#include "cli/story_map.h"
#include "cli/terminal_play.h"
#include "files/story_format.h"
#include "model/story.h"

namespace talevorn::cli {
namespace {

using Args = std::vector<std::string>;

constexpr const char* kNoLabelsOption = "--no-labels";

bool AsksForHelp(const Args& args) {
  return args.size() == 2 && (args[1] == "--help" || args[1] == "-h");
}

int Usage(const Console& console, const char* help) {
  console.err << console.text.own(help);
  return kExitFailure;
}

int Help(const Console& console, const char* help) {
  console.out << console.text.own(help);
  return kExitClean;
}

int Check(const Args& args, const Console& console) {
  if (AsksForHelp(args)) return Help(console, kCheckHelp);
  const StoryFormat* format = args.size() == 3 ? FormatOfOption(args[1]) : nullptr;
  if (format == nullptr) return Usage(console, kCheckHelp);
  ClearStory();
  format->read(args[2]);
  const Recoder storyToUtf8(kStoryCodeset, kUtf8);
  const std::vector<check::Finding> findings = check::CheckStory();
  // A file for playing only keeps its texts to itself.
  for (const check::Finding& finding : findings) {
    console.out << console.text.own(FindingLine(finding, !format->plays, storyToUtf8)) << '\n';
  }
  return findings.empty() ? kExitClean : kExitFindings;
}

int Publish(const Args& args, const Console& console) {
  if (AsksForHelp(args)) return Help(console, kPublishHelp);
  if (args.size() != 3) return Usage(console, kPublishHelp);
  PublishGame(args[1], args[2]);
  return kExitClean;
}

int Play(const Args& args, const Console& console) {
  if (AsksForHelp(args)) return Help(console, kPlayHelp);
  if (args.size() != 2) return Usage(console, kPlayHelp);
  ClearStory();
  kGameFormat.read(args[1]);
  PlayStory({.in = std::cin,
             .out = console.out,
             .text = console.text,
             .width = TerminalWidth(),
             .interactive = isatty(STDIN_FILENO) == 1,
             .game = args[1]});
  return kExitClean;
}

int Map(Args args, const Console& console) {
  if (AsksForHelp(args)) return Help(console, kMapHelp);
  const bool edgeLabels = args.size() < 2 || args[1] != kNoLabelsOption;
  if (!edgeLabels) args.erase(args.begin() + 1);
  if (args.size() != 3 || args[1] != kProjectFormat.option) return Usage(console, kMapHelp);
  ClearStory();
  kProjectFormat.read(args[2]);
  console.out << StoryMapDot(Recoder(kStoryCodeset, kUtf8), edgeLabels);
  return kExitClean;
}

}  // namespace

int RunCommand(const Args& args, const Console& console) {
  if (args.empty()) return Usage(console, kMainHelp);
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") return Help(console, kMainHelp);
  if (command == "check") return Check(args, console);
  if (command == "publish") return Publish(args, console);
  if (command == "play") return Play(args, console);
  if (command == "map") return Map(args, console);
  return Usage(console, kMainHelp);
}

}  // namespace talevorn::cli
