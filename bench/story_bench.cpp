// Reading and writing a full story against the floor of the same system
// work (the bytes read and split into lines, or written in one go), and the
// whole-story operations of the model.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmark_story.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"

namespace talevorn::bench {
namespace {

std::string Folder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/talevorn-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }();
  return folder;
}

const std::string& ProjectPath() {
  static const std::string path = Folder() + "/bench.prj";
  return path;
}
const std::string& GamePath() {
  static const std::string path = Folder() + "/bench.gra";
  return path;
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY);
  char buffer[1 << 16];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return bytes;
}

// Both files of the full story, written once.
void PrepareFiles() {
  static bool done = false;
  if (done) return;
  FillBenchmarkStory();
  WriteProjectFile(ProjectPath(), "Tytu\xb3 opowie\x9c" "ci", "Autor", true);
  WriteGameFile(GamePath(), "Tytu\xb3 opowie\x9c" "ci", "Autor", true);
  done = true;
}

// The least a save of the same bytes can cost: one write into a new file
// beside the destination, made durable and renamed into place.
void WriteFloor(benchmark::State& state, const std::string& path) {
  PrepareFiles();
  const std::string bytes = FileBytes(path);
  const std::string temporary = path + ".floor";
  const std::string destination = path + ".floor-copy";
  for (auto _ : state) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
    ::rename(temporary.c_str(), destination.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The least a read of the same bytes can cost: read whole, split at each CR.
void ReadFloor(benchmark::State& state, const std::string& path) {
  PrepareFiles();
  const std::size_t size = FileBytes(path).size();
  const auto buffer = std::make_unique<char[]>(size + 1);
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t got = 0;
    ssize_t n;
    while ((n = ::read(fd, buffer.get() + got, size + 1 - got)) > 0) got += static_cast<std::size_t>(n);
    ::close(fd);
    std::size_t lines = 0;
    const char* at = buffer.get();
    const char* end = at + got;
    while (const void* cr = std::memchr(at, '\r', static_cast<std::size_t>(end - at))) {
      at = static_cast<const char*>(cr) + 1;
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_WriteProjectFile(benchmark::State& state) {
  PrepareFiles();
  FillBenchmarkStory();
  for (auto _ : state) WriteProjectFile(ProjectPath(), "Tytu\xb3", "Autor", true);
}
void BM_WriteProjectFloor(benchmark::State& state) { WriteFloor(state, ProjectPath()); }
void BM_ReadProjectFile(benchmark::State& state) {
  PrepareFiles();
  for (auto _ : state) ReadProjectFile(ProjectPath());
}
void BM_ReadProjectFloor(benchmark::State& state) { ReadFloor(state, ProjectPath()); }

void BM_WriteGameFile(benchmark::State& state) {
  PrepareFiles();
  FillBenchmarkStory();
  for (auto _ : state) WriteGameFile(GamePath(), "Tytu\xb3", "Autor", true);
}
void BM_WriteGameFloor(benchmark::State& state) { WriteFloor(state, GamePath()); }
void BM_ReadGameFile(benchmark::State& state) {
  PrepareFiles();
  for (auto _ : state) ReadGameFile(GamePath());
}
void BM_ReadGameFloor(benchmark::State& state) { ReadFloor(state, GamePath()); }

// A full story cleared each time.
void BM_ClearStory(benchmark::State& state) {
  FillBenchmarkStory();
  StashStory();
  for (auto _ : state) {
    state.PauseTiming();
    RestoreStory();
    state.ResumeTiming();
    ClearStory();
  }
}

// The first stash after start-up: the backup tables hold no texts yet.
void BM_StashStory(benchmark::State& state) {
  FillBenchmarkStory();
  for (auto _ : state) {
    state.PauseTiming();
    for (std::int32_t e = 1; e <= kEventsStored; ++e) {
      for (int s = 0; s < kSlots; ++s) BackupTexts(e, s) = std::string();
    }
    state.ResumeTiming();
    StashStory();
  }
}

// Closing the player: the tables hold the game, the backup the editor's story.
void BM_RestoreStory(benchmark::State& state) {
  FillBenchmarkStory();
  StashStory();
  for (auto _ : state) {
    state.PauseTiming();
    ClearStory();
    ReadGameFile(GamePath());
    state.ResumeTiming();
    RestoreStory();
  }
}

// The longest search: an empty story is swept to its first event.
void BM_LastUsedEvent(benchmark::State& state) {
  ClearStory();
  for (auto _ : state) benchmark::DoNotOptimize(LastUsedEvent());
}

// Seven runs each; the figures take the fastest, the one least disturbed by
// whatever else the machine was doing.
void Measured(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
  b->ComputeStatistics("min", [](const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
  });
}

BENCHMARK(BM_WriteProjectFile)->Apply(Measured);
BENCHMARK(BM_WriteProjectFloor)->Apply(Measured);
BENCHMARK(BM_ReadProjectFile)->Apply(Measured);
BENCHMARK(BM_ReadProjectFloor)->Apply(Measured);
BENCHMARK(BM_WriteGameFile)->Apply(Measured);
BENCHMARK(BM_WriteGameFloor)->Apply(Measured);
BENCHMARK(BM_ReadGameFile)->Apply(Measured);
BENCHMARK(BM_ReadGameFloor)->Apply(Measured);
BENCHMARK(BM_ClearStory)->Apply(Measured);
BENCHMARK(BM_StashStory)->Apply(Measured);
BENCHMARK(BM_RestoreStory)->Apply(Measured);
BENCHMARK(BM_LastUsedEvent)->Apply(Measured);

// Keeps the fastest real time of every benchmark, in milliseconds.
class Recorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    const bool repeated =
        std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.run_type == Run::RT_Aggregate; });
    for (const Run& run : runs) {
      if (repeated && (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min")) continue;
      milliseconds_[run.run_name.function_name] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    }
  }
  double Ms(const std::string& name) const {
    const auto found = milliseconds_.find(name);
    return found == milliseconds_.end() ? -1 : found->second;
  }

 private:
  std::map<std::string, double> milliseconds_;
};

void PrintFigure(const char* name, double value, double aim) {
  if (value >= 0) std::printf("figure %s %.2f aim %g\n", name, value, aim);
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using talevorn::bench::PrintFigure;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  talevorn::bench::Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  auto ratio = [&](const char* measured, const char* floor) {
    const double m = recorder.Ms(measured);
    const double f = recorder.Ms(floor);
    return m < 0 || f <= 0 ? -1 : m / f;
  };
  PrintFigure("project_write_vs_floor", ratio("BM_WriteProjectFile", "BM_WriteProjectFloor"), 2);
  PrintFigure("project_read_vs_floor", ratio("BM_ReadProjectFile", "BM_ReadProjectFloor"), 2);
  PrintFigure("game_write_vs_floor", ratio("BM_WriteGameFile", "BM_WriteGameFloor"), 2);
  PrintFigure("game_read_vs_floor", ratio("BM_ReadGameFile", "BM_ReadGameFloor"), 2);
  PrintFigure("clear_story_ms", recorder.Ms("BM_ClearStory"), 5);
  PrintFigure("stash_story_ms", recorder.Ms("BM_StashStory"), 5);
  PrintFigure("restore_story_ms", recorder.Ms("BM_RestoreStory"), 5);
  std::filesystem::remove_all(talevorn::bench::Folder());
  return 0;
}
