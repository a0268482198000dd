/*
 * Keeps one time in milliseconds per benchmark name while the console output goes on as usual,
 * then prints tables from those times. The library calls the reporter during the run, so the two
 * print functions are of use only after it. They look results up by name, and a name without a
 * stored time shows as a gap instead of stopping the report.
 */
#include "figure_report.h"

#include <unistd.h>

#include <cstdio>

namespace talevorn::bench {

FigureReporter::FigureReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) failed_ = true;
    // Aggregates of repeated runs are skipped, as they would overwrite the measured time under the
    // same name; among plain repetitions the last one stays.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // Built from the function name and arguments only, so that suffixes the library adds for
    // options, such as manual time, don't break the lookup.
    const std::string name = run.run_name.args.empty() ? run.run_name.function_name
                                                       : run.run_name.function_name + "/" + run.run_name.args;
    const auto median = run.counters.find(kMedianCounter);
    // The counter is already in milliseconds. The mean comes in the run's own unit: for
    // nanoseconds the multiplier is 1e9, so 2000000 becomes 2.
    milliseconds_[name] = median != run.counters.end()
                              ? median->second.value
                              : run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

std::optional<double> FigureReporter::Milliseconds(const std::string& name) const {
  const auto found = milliseconds_.find(name);
  if (found == milliseconds_.end()) return std::nullopt;
  return found->second;
}

void PrintHotPaths(const FigureReporter& results, const std::vector<HotPath>& paths, double aimMilliseconds) {
  std::printf("\n%-28s %10s  %-26s %10s %7s\n", "hot path (full story)", "ms/op", "floor", "floor ms", "ratio");
  for (const HotPath& path : paths) {
    const auto ms = results.Milliseconds(path.benchmark);
    if (!ms) {
      std::printf("%-28s %10s\n", path.benchmark, "did not run");
      continue;
    }
    // An empty floor name gives no value, just as a floor that did not run does, and both print a
    // dash.
    const auto floor = *path.floor != '\0' ? results.Milliseconds(path.floor) : std::nullopt;
    if (floor) {
      std::printf("%-28s %10.3f  %-26s %10.3f %7.2f\n", path.benchmark, *ms, path.floor, *floor, *ms / *floor);
    } else {
      std::printf("%-28s %10.3f  %-26s\n", path.benchmark, *ms, "-");
    }
  }
  std::printf("\n");
  for (const HotPath& path : paths) {
    if (const auto ms = results.Milliseconds(path.benchmark)) {
      std::printf("figure %s %.3f aim %g\n", path.figure, *ms, aimMilliseconds);
    }
  }
}

void PrintGrowth(const FigureReporter& results, const std::vector<std::string>& operations,
                 const std::vector<int>& sizes) {
  std::printf("\n%-22s", "ms/op at events");
  for (const int size : sizes) std::printf(" %10d", size);
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    char heading[32];
    std::snprintf(heading, sizeof heading, "x%d>%d", sizes[i - 1], sizes[i]);
    std::printf(" %10s", heading);
  }
  std::printf("\n");
  for (const std::string& operation : operations) {
    std::printf("%-22s", operation.c_str());
    std::vector<std::optional<double>> row;
    for (const int size : sizes) {
      row.push_back(results.Milliseconds(operation + "/" + std::to_string(size)));
      if (row.back()) {
        std::printf(" %10.3f", *row.back());
      } else {
        std::printf(" %10s", "-");
      }
    }
    for (std::size_t i = 1; i < row.size(); ++i) {
      // A factor needs both neighbouring sizes: 2 ms then 20 ms prints 10.00, while a missing one
      // leaves a dash and keeps the columns aligned.
      if (row[i - 1] && row[i]) {
        std::printf(" %10.2f", *row[i] / *row[i - 1]);
      } else {
        std::printf(" %10s", "-");
      }
    }
    std::printf("\n");
  }
}

}  // namespace talevorn::bench
