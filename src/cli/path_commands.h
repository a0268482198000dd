#pragma once

// The commands that answer from the search of play: path (a shortest play to
// an event) and stats (the story's figures), and the start of play --from.

#include <cstdint>
#include <string>

#include "check/witness_path.h"
#include "cli/command_line.h"
#include "cli/commands.h"

namespace talevorn::cli {

// An event number as typed on the command line: decimal, 1..10000; a usage
// error for anything else.
std::int32_t EventNumberOf(const std::string& typed);
// The search's budget in states: --states as typed (decimal, at least 1),
// else the checker's own; a usage error for a wrong one.
std::size_t SearchBudgetOf(const CommandLine& line);

// The path to event n of the game in the tables; when there is none, says
// on standard error that play starts at n with nothing else happened.
check::WitnessPath StartOfPlay(std::int32_t n, std::size_t budget, const Console& console);

int PathCommand(const CommandLine& line, const Console& console);
int StatsCommand(const CommandLine& line, const Console& console);

}  // namespace talevorn::cli
