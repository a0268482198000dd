/*
 * Parses the arguments of the commands that answer from the search of play, reads the story and
 * prints the result. Both commands take their arguments and budget first, then load the story into
 * the shared tables, and only then search, since the checker works on what those tables hold.
 * StartOfPlay loads nothing itself, so its caller must have read the story before. Wrong arguments
 * leave as UsageError; an event without a path is an ordinary answer with its own text.
 */
#include "cli/path_commands.h"

#include <charconv>

#include "check/finding_text.h"
#include "check/play_search.h"
#include "check/reachability.h"
#include "check/stats_text.h"
#include "check/story_stats.h"
#include "cli/help_texts.h"
#include "files/named_file.h"
#include "files/story_format.h"
#include "model/story_limits.h"

namespace talevorn::cli {
namespace {

constexpr const char* kUndecided = "nierozstrzygnięte";

// The story file of the command, read: a format option names its format,
// else its name or first line does.
void ReadNamedStory(const CommandLine& line, const std::string& path) {
  // With two or more format options the second one is the one reported.
  if (line.formats.size() > 1) throw UsageError{"unexpected option", line.formats[1]->option};
  ReadStory(line.formats.empty() ? FormatOfNamedFile(path) : *line.formats[0], path);
}

// Why there is no path, as the checker words it.
std::string NoPathText(const check::WitnessPath& path) {
  const std::string place = "Zdarzenie " + std::to_string(path.event) + ": ";
  if (path.answer == check::PathAnswer::Undecided) return place + kUndecided;
  // Any answer but Undecided is worded as unreachable, so callers must rule out Found first.
  return place + check::FindingText(
                     {.problem = check::Problem::Unreachable, .event = path.event, .unreached = path.unreached});
}

}  // namespace

std::int32_t EventNumberOf(const std::string& typed) {
  std::int32_t n = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
  // The whole argument has to be the number: "12x" stops from_chars at the x, so end falls short
  // and it is refused, as are "", "+5" and values too large for 32 bits.
  if (error != std::errc() || end != typed.data() + typed.size() || !IsStoredEvent(n)) {
    throw UsageError{"bad event number", typed};
  }
  return n;
}

std::size_t SearchBudgetOf(const CommandLine& line) {
  if (!line.states) return check::kSearchStates;
  const std::string& typed = *line.states;
  std::size_t states = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), states);
  // With an unsigned target from_chars takes no minus sign, so "-1" is refused instead of wrapping
  // to a huge budget.
  if (error != std::errc() || end != typed.data() + typed.size() || states == 0) {
    throw UsageError{"bad number of states", typed};
  }
  return states;
}

check::WitnessPath StartOfPlay(std::int32_t n, std::size_t budget, const Console& console) {
  check::WitnessPath path = check::ShortestPath(n, budget);
  // The path is returned even when none was found, and the notice goes to the error stream, apart
  // from the game's own output.
  if (path.answer != check::PathAnswer::Found) {
    console.err << kProgramName << ": "
                << console.text.own(NoPathText(path) + "; gra zaczyna się w nim, jakby nic innego się nie wydarzyło")
                << '\n';
  }
  return path;
}

int PathCommand(const CommandLine& line, const Console& console) {
  const std::vector<std::string> files = FilesOf(line, {"STORY", "N"});
  // Number and budget are checked before the story is read, so a mistyped one is reported without
  // touching the file.
  const std::int32_t n = EventNumberOf(files[1]);
  const std::size_t budget = SearchBudgetOf(line);
  ReadNamedStory(line, files[0]);
  const check::WitnessPath path = check::ShortestPath(n, budget);
  if (path.answer != check::PathAnswer::Found) {
    console.out << console.text.own(NoPathText(path)) << '\n';
    return path.answer == check::PathAnswer::Unreachable ? kExitFindings : kExitUndecided;
  }
  // Event numbers go on one line with single blanks between them, such as "1 4 9".
  for (std::size_t i = 0; i < path.steps.size(); ++i) {
    console.out << (i > 0 ? " " : "") << path.steps[i].event;
  }
  console.out << '\n';
  return kExitClean;
}

int StatsCommand(const CommandLine& line, const Console& console) {
  const std::vector<std::string> files = FilesOf(line, {"STORY"});
  const std::size_t budget = SearchBudgetOf(line);
  ReadNamedStory(line, files[0]);
  const check::Reachability fast = check::ExploreStory();
  const check::PlaySearch search(fast, budget);
  for (const auto& [name, value] : check::StatsLines(check::CountStory(fast, search))) {
    console.out << console.text.own(name + ": " + value) << '\n';
  }
  return kExitClean;
}

}  // namespace talevorn::cli
