// Find and replace across a generated story of 10,000 events with about
// 3 million words, in the editing layer: replacing 10,000 matches as one
// step, and undoing that step.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "benchmark_story.h"
#include "editing/editing_document.h"
#include "editing/story_replace.h"
#include "figure_report.h"
#include "median_timing.h"
#include "model/story.h"

namespace talevorn::bench {
namespace {

// No word of the benchmark texts: each event's text holds it once.
constexpr const char* kFind = "Zamczysko";
constexpr const char* kWith = "Warownia";
constexpr std::size_t kWordsPerText = 300;

// The benchmark story with each event's text grown to about 300 words, the
// word to find at its start; the document at event 1.
EditingDocument& Document() {
  static EditingDocument* const document = [] {
    FillBenchmarkStory();
    for (std::int32_t e = 1; e <= kEventsStored; ++e) {
      EventTexts(e, 0) = std::string(kFind) + ' ' + BenchmarkText(static_cast<std::uint32_t>(e), kWordsPerText * 6);
    }
    auto* made = new EditingDocument;
    made->LoadEvent(1);
    return made;
  }();
  return *document;
}

std::vector<TextMatch> Matches(benchmark::State& state) {
  std::vector<TextMatch> matches = FindMatches(kFind, {}, {}, Document().Fields());
  if (matches.size() != static_cast<std::size_t>(kEventsStored)) state.SkipWithError("not one match per event");
  return matches;
}

void ReplaceAll(benchmark::State& state) {
  EditingDocument& document = Document();
  const std::vector<TextMatch> matches = Matches(state);
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { document.Replace(matches, kWith); });
    if (EventTexts(kEventsStored, 0).rfind(kWith, 0) != 0) return state.SkipWithError("nothing replaced");
    document.Undo();
  }
}

void UndoReplace(benchmark::State& state) {
  EditingDocument& document = Document();
  const std::vector<TextMatch> matches = Matches(state);
  Timing timed(state);
  for (auto _ : state) {
    document.Replace(matches, kWith);
    timed([&] { document.Undo(); });
    if (EventTexts(kEventsStored, 0).rfind(kFind, 0) != 0) return state.SkipWithError("the undo brought nothing back");
  }
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using namespace talevorn::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RegisterBenchmark("replace_all_10k", ReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("replace_undo_10k", UndoReplace)->UseManualTime()->Unit(benchmark::kMillisecond);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto all = reporter.Milliseconds("replace_all_10k")) std::printf("figure replace_all_10k_ms %.3f aim 500\n", *all);
  if (const auto undo = reporter.Milliseconds("replace_undo_10k")) {
    std::printf("figure replace_undo_10k_ms %.3f aim 200\n", *undo);
  }
  benchmark::Shutdown();
  return reporter.AnyFailed() ? 1 : 0;
}
