// Reading and writing a full story against the floor of the same system
// work (the bytes read and split into lines, or written in one go and made
// durable), and the whole-story operations of the model.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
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
void WriteFloor(const std::string& bytes, const std::string& temporary, const std::string& destination) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("the floor's write failed");
  }
  ::fsync(fd);
  ::close(fd);
  ::rename(temporary.c_str(), destination.c_str());
}

// The least a read of the same bytes can cost: read whole, split at each CR.
std::size_t ReadFloor(const std::string& path, char* buffer, std::size_t capacity) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  std::size_t got = 0;
  ssize_t n;
  while ((n = ::read(fd, buffer + got, capacity - got)) > 0) got += static_cast<std::size_t>(n);
  ::close(fd);
  std::size_t lines = 0;
  const char* at = buffer;
  const char* end = buffer + got;
  while (const void* cr = std::memchr(at, '\r', static_cast<std::size_t>(end - at))) {
    at = static_cast<const char*>(cr) + 1;
    ++lines;
  }
  return lines;
}

// Runs the floor and the operation by turns, so that both meet the same load
// on the machine. The time reported is the operation's; the counters give the
// fastest run of each and their ratio, the figure.
template <typename Operation, typename Floor>
void VersusFloor(benchmark::State& state, Operation operation, Floor floor) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  double fastest = std::numeric_limits<double>::infinity();
  double fastestFloor = fastest;
  for (auto _ : state) {
    const auto start = Clock::now();
    floor();
    const auto between = Clock::now();
    operation();
    const auto end = Clock::now();
    state.SetIterationTime(ms(end - between) / 1e3);
    fastest = std::min(fastest, ms(end - between));
    fastestFloor = std::min(fastestFloor, ms(between - start));
  }
  state.counters["fastest_ms"] = fastest;
  state.counters["floor_ms"] = fastestFloor;
  state.counters["vs_floor"] = fastest / fastestFloor;
}

using Writer = void (*)(const std::string&, const std::string&, const std::string&, bool);
using Reader = void (*)(const std::string&);

void Writing(benchmark::State& state, const std::string& path, Writer writer) {
  PrepareFiles();
  FillBenchmarkStory();
  const std::string bytes = FileBytes(path);
  VersusFloor(
      state, [&] { writer(path, "Tytu\xb3 opowie\x9c" "ci", "Autor", true); },
      [&] { WriteFloor(bytes, path + ".floor", path + ".floor-copy"); });
}

void Reading(benchmark::State& state, const std::string& path, Reader reader) {
  PrepareFiles();
  const std::size_t capacity = FileBytes(path).size() + 1;
  const auto buffer = std::make_unique<char[]>(capacity);
  VersusFloor(
      state, [&] { reader(path); }, [&] { benchmark::DoNotOptimize(ReadFloor(path, buffer.get(), capacity)); });
}

void BM_WriteProjectFile(benchmark::State& state) { Writing(state, ProjectPath(), WriteProjectFile); }
void BM_ReadProjectFile(benchmark::State& state) { Reading(state, ProjectPath(), ReadProjectFile); }
void BM_WriteGameFile(benchmark::State& state) { Writing(state, GamePath(), WriteGameFile); }
void BM_ReadGameFile(benchmark::State& state) { Reading(state, GamePath(), ReadGameFile); }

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

// Long enough for many turns of the operation and its floor.
void AgainstFloor(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);
}

BENCHMARK(BM_WriteProjectFile)->Apply(AgainstFloor);
BENCHMARK(BM_ReadProjectFile)->Apply(AgainstFloor);
BENCHMARK(BM_WriteGameFile)->Apply(AgainstFloor);
BENCHMARK(BM_ReadGameFile)->Apply(AgainstFloor);
BENCHMARK(BM_ClearStory)->Apply(Measured);
BENCHMARK(BM_StashStory)->Apply(Measured);
BENCHMARK(BM_RestoreStory)->Apply(Measured);
BENCHMARK(BM_LastUsedEvent)->Apply(Measured);

// Keeps each benchmark's ratio to its floor, or its fastest real time in
// milliseconds. Colours only on a terminal.
class Recorder : public benchmark::ConsoleReporter {
 public:
  Recorder() : ConsoleReporter(::isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    const bool repeated =
        std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.run_type == Run::RT_Aggregate; });
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (const auto ratio = run.counters.find("vs_floor"); ratio != run.counters.end()) {
        values_[name] = ratio->second.value;
        continue;
      }
      if (repeated && (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min")) continue;
      values_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    }
  }
  double Value(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? -1 : found->second;
  }

 private:
  std::map<std::string, double> values_;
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
  PrintFigure("project_write_vs_floor", recorder.Value("BM_WriteProjectFile"), 2);
  PrintFigure("project_read_vs_floor", recorder.Value("BM_ReadProjectFile"), 2);
  PrintFigure("game_write_vs_floor", recorder.Value("BM_WriteGameFile"), 2);
  PrintFigure("game_read_vs_floor", recorder.Value("BM_ReadGameFile"), 2);
  PrintFigure("clear_story_ms", recorder.Value("BM_ClearStory"), 5);
  PrintFigure("stash_story_ms", recorder.Value("BM_StashStory"), 5);
  PrintFigure("restore_story_ms", recorder.Value("BM_RestoreStory"), 5);
  std::filesystem::remove_all(talevorn::bench::Folder());
  return 0;
}
