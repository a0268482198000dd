#pragma once

// Collects what Google Benchmark measured, as it prints it, so that the
// figures can be printed after the run: each hot path with its floor and the
// growth of each operation with the story's size.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace talevorn::bench {

// The counter in which a benchmark reports the median time of its
// iterations, in milliseconds.
inline constexpr const char* kMedianCounter = "median_ms";

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  // In colour only when the output is a terminal.
  FigureReporter();
  void ReportRuns(const std::vector<Run>& runs) override;
  // Time per iteration of the named benchmark ("editor_move",
  // "read_project_file/10000"): the median when it reports one, otherwise
  // the mean; none when it failed or did not run.
  std::optional<double> Milliseconds(const std::string& name) const;
  // Whether a benchmark stopped with an error.
  bool AnyFailed() const { return failed_; }

 private:
  std::map<std::string, double> milliseconds_;
  bool failed_ = false;
};

// A user-visible operation, the benchmark that measures its floor (empty
// when it has none) and the figure line's name.
struct HotPath {
  const char* benchmark;
  const char* floor;
  const char* figure;
};

// One table row per hot path (ms per operation, floor, ratio), then one line
// "figure NAME VALUE aim AIM" for each that ran.
void PrintHotPaths(const FigureReporter& results, const std::vector<HotPath>& paths, double aimMilliseconds);

// One row per operation: ms per operation at each size and the growth
// factor from each size to the next.
void PrintGrowth(const FigureReporter& results, const std::vector<std::string>& operations,
                 const std::vector<int>& sizes);

}  // namespace talevorn::bench
