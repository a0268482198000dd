// The exact check and the statistics of a full story of 10000 events, in
// process: the bench's story (whose conditions cut event 1 off from the
// rest) and the same story made playable (every event reached, so a path
// is found to each), against the floor of one sweep over every text byte
// and number of the story. Prints check_10k_ms, stats_10k_ms and what share
// of the events the check left undecided.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "benchmark_story.h"
#include "check/play_search.h"
#include "check/reachability.h"
#include "check/story_check.h"
#include "check/story_stats.h"
#include "figure_report.h"
#include "median_timing.h"
#include "model/story.h"
#include "playable_story.h"

namespace talevorn::bench {
namespace {

constexpr double kCheckAimMs = 1000;
constexpr double kStatsAimMs = 50;
constexpr double kUndecidedAimPercent = 1;

// What any whole-story question must at least do: look at every byte and number once.
void Sweep(benchmark::State& state) {
  FillBenchmarkStory();
  Timing timed(state);
  for (auto _ : state) {
    timed([] {
      std::uint64_t sum = 0;
      for (std::int32_t e = 1; e <= kEventsStored; ++e) {
        for (int s = 0; s < kSlots; ++s) {
          for (const char c : EventTexts(e, s)) sum += static_cast<unsigned char>(c);
          for (int f = 1; f <= kFields; ++f) sum += static_cast<std::uint32_t>(EventNumbers(e, s, f));
        }
      }
      benchmark::DoNotOptimize(sum);
    });
  }
}

// Percent of the used events the last check left undecided.
double undecidedPercent[2] = {-1, -1};

void Check(benchmark::State& state, void (*fill)(), int story) {
  fill();
  Timing timed(state);
  int undecided = 0;
  for (auto _ : state) {
    timed([&] {
      const check::StoryCheck result = check::CheckStoryWithPaths();
      undecided = 0;
      for (std::int32_t e = 1; e <= kEventsStored; ++e) undecided += result.Undecided(e) ? 1 : 0;
    });
  }
  undecidedPercent[story] = 100.0 * undecided / kEventsStored;
}

void Stats(benchmark::State& state, void (*fill)()) {
  fill();
  Timing timed(state);
  for (auto _ : state) {
    timed([] {
      const check::Reachability fast = check::ExploreStory();
      const check::PlaySearch search(fast);
      benchmark::DoNotOptimize(check::CountStory(fast, search).words);
    });
  }
}

void Register() {
  const auto add = [](const char* name, auto function) {
    benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
  };
  add("story_sweep", Sweep);
  add("check_10k", [](benchmark::State& state) { Check(state, FillBenchmarkStory, 0); });
  add("check_playable_10k", [](benchmark::State& state) { Check(state, FillPlayableStory, 1); });
  add("stats_10k", [](benchmark::State& state) { Stats(state, FillBenchmarkStory); });
  add("stats_playable_10k", [](benchmark::State& state) { Stats(state, FillPlayableStory); });
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using namespace talevorn::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Register();
  FigureReporter results;
  benchmark::RunSpecifiedBenchmarks(&results);
  PrintHotPaths(results,
                {{"check_10k", "story_sweep", "check_10k_ms"},
                 {"check_playable_10k", "story_sweep", "check_playable_10k_ms"}},
                kCheckAimMs);
  PrintHotPaths(results,
                {{"stats_10k", "story_sweep", "stats_10k_ms"},
                 {"stats_playable_10k", "story_sweep", "stats_playable_10k_ms"}},
                kStatsAimMs);
  const char* names[] = {"check_10k_undecided_percent", "check_playable_10k_undecided_percent"};
  for (int story = 0; story < 2; ++story) {
    if (undecidedPercent[story] >= 0) {
      std::printf("figure %s %.2f aim %g\n", names[story], undecidedPercent[story], kUndecidedAimPercent);
    }
  }
  return results.AnyFailed() ? 1 : 0;
}
