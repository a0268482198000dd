// Reading and writing a full story against the floor of the same system
// work (the bytes read and split into lines, or written in one go and made
// durable), and the whole-story operations of the model.
//
// Reads are measured cold, as the first "Otwórz" after start-up meets them:
// each in a fresh process of this program (started with --cold-read), whose
// tables are not built yet, beside the floor in the same process. They are
// measured warm as well, over and over in one process. Writes are measured
// to the end of their flush to the disk; and in processor time on a memory
// file system (/dev/shm where there is one), where a flush costs nothing,
// against a floor that writes and renames, so that the disk hides neither
// what the writers themselves cost nor the floor's share.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmark_story.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"

extern char** environ;

namespace talevorn::bench {
namespace {

// The floor's buffer starts on a page, as the readers' buffer does: the
// kernel copies into a buffer at an odd offset within its page far slower.
constexpr std::size_t kPage = 4096;
constexpr int kColdRuns = 21;

struct FreeBytes {
  void operator()(char* bytes) const noexcept { std::free(bytes); }
};
using PageBuffer = std::unique_ptr<char, FreeBytes>;

PageBuffer PageAligned(std::size_t size) {
  PageBuffer buffer(static_cast<char*>(std::aligned_alloc(kPage, (size + kPage - 1) / kPage * kPage)));
  if (!buffer) throw std::bad_alloc();
  return buffer;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The processor time of this thread, user and system.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string Folder() {
  static const std::string folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/talevorn-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }();
  return folder;
}

// A folder on a memory file system for the writes without a flush: /dev/shm
// where it takes a folder, otherwise the benchmark's own folder.
std::string MemoryFolder() {
  static const std::string folder = [] {
    std::string pattern = "/dev/shm/talevorn-bench-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? pattern : Folder();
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
// beside the destination, made durable when asked, and renamed into place.
void WriteFloor(const std::string& bytes, const std::string& temporary, const std::string& destination,
                bool durable) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("the floor's write failed");
  }
  if (durable) ::fsync(fd);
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
// on the machine, each timed by now() in milliseconds. The time reported is
// the operation's; the counters give the fastest run of each and their
// ratio, the figure.
template <typename Operation, typename Floor>
void VersusFloor(benchmark::State& state, Operation operation, Floor floor, double (*now)()) {
  double fastest = std::numeric_limits<double>::infinity();
  double fastestFloor = fastest;
  for (auto _ : state) {
    const double start = now();
    floor();
    const double between = now();
    operation();
    const double end = now();
    state.SetIterationTime((end - between) / 1e3);
    fastest = std::min(fastest, end - between);
    fastestFloor = std::min(fastestFloor, between - start);
  }
  state.counters["fastest_ms"] = fastest;
  state.counters["floor_ms"] = fastestFloor;
  state.counters["vs_floor"] = fastest / fastestFloor;
}

using Writer = void (*)(const std::string&, const std::string&, const std::string&, bool);
using Reader = void (*)(const std::string&);

// Made durable, the writer's time against the floor's to the end of the
// flush; otherwise the processor time of each on the memory file system.
void Writing(benchmark::State& state, const std::string& file, Writer writer, bool durable) {
  PrepareFiles();
  FillBenchmarkStory();
  const std::string bytes = FileBytes(file);
  const std::string path = durable ? file : MemoryFolder() + file.substr(file.rfind('/'));
  VersusFloor(
      state, [&] { writer(path, "Tytu\xb3 opowie\x9c" "ci", "Autor", true); },
      [&] { WriteFloor(bytes, path + ".floor", path + ".floor-copy", durable); }, durable ? WallMs : CpuMs);
}

void Reading(benchmark::State& state, const std::string& path, Reader reader) {
  PrepareFiles();
  const std::size_t capacity = FileBytes(path).size() + 1;
  const PageBuffer buffer = PageAligned(capacity);
  VersusFloor(
      state, [&] { reader(path); }, [&] { benchmark::DoNotOptimize(ReadFloor(path, buffer.get(), capacity)); },
      WallMs);
}

void BM_WriteProjectFile(benchmark::State& state) { Writing(state, ProjectPath(), WriteProjectFile, true); }
void BM_WriteProjectFileCpu(benchmark::State& state) { Writing(state, ProjectPath(), WriteProjectFile, false); }
void BM_ReadProjectFile(benchmark::State& state) { Reading(state, ProjectPath(), ReadProjectFile); }
void BM_WriteGameFile(benchmark::State& state) { Writing(state, GamePath(), WriteGameFile, true); }
void BM_WriteGameFileCpu(benchmark::State& state) { Writing(state, GamePath(), WriteGameFile, false); }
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
BENCHMARK(BM_WriteProjectFileCpu)->Apply(AgainstFloor);
BENCHMARK(BM_ReadProjectFile)->Apply(AgainstFloor);
BENCHMARK(BM_WriteGameFile)->Apply(AgainstFloor);
BENCHMARK(BM_WriteGameFileCpu)->Apply(AgainstFloor);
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

// ---- cold reads ----

// In a fresh process: the reader of the kind ("project" or "game") and the
// floor on the same file, in the order asked, each once; prints their
// milliseconds, "READER FLOOR".
int ColdRead(const std::string& kind, const std::string& path, bool floorFirst) {
  const Reader reader = kind == "game" ? ReadGameFile : ReadProjectFile;
  double readerMs = 0;
  double floorMs = 0;
  const auto read = [&] {
    const double start = WallMs();
    reader(path);
    readerMs = WallMs() - start;
  };
  const auto floor = [&] {
    const std::size_t capacity = static_cast<std::size_t>(std::filesystem::file_size(path)) + 1;
    const double start = WallMs();
    const PageBuffer buffer = PageAligned(capacity);
    benchmark::DoNotOptimize(ReadFloor(path, buffer.get(), capacity));
    floorMs = WallMs() - start;
  };
  if (floorFirst) {
    floor();
    read();
  } else {
    read();
    floor();
  }
  std::printf("%.4f %.4f\n", readerMs, floorMs);
  return EXIT_SUCCESS;
}

// Runs this program with --cold-read and reads its two numbers.
void RunColdRead(const std::string& kind, const std::string& path, bool floorFirst, double& readerMs,
                 double& floorMs) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = "/proc/self/exe";
  std::string flag = "--cold-read";
  std::string order = floorFirst ? "floor-first" : "reader-first";
  std::string kindArg = kind;
  std::string pathArg = path;
  char* argv[] = {self.data(), flag.data(), kindArg.data(), pathArg.data(), order.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    throw std::runtime_error("cannot start the cold read");
  }
  std::string text;
  char chunk[256];
  ssize_t n;
  while ((n = ::read(out[0], chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || std::sscanf(text.c_str(), "%lf %lf", &readerMs, &floorMs) != 2) {
    throw std::runtime_error("the cold read of " + kind + " failed");
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct ColdFigure {
  double readerMs;
  double floorMs;
  double ratio;  // the median of each process's ratio
};

// The project and the game by turns, each in kColdRuns fresh processes, the
// floor first in every other one.
std::map<std::string, ColdFigure> ColdReads() {
  PrepareFiles();
  std::map<std::string, std::vector<double>> readers, floors, ratios;
  for (int run = 0; run < kColdRuns; ++run) {
    for (const auto& [kind, path] : {std::pair{"project", ProjectPath()}, std::pair{"game", GamePath()}}) {
      double readerMs = 0;
      double floorMs = 0;
      RunColdRead(kind, path, run % 2 == 0, readerMs, floorMs);
      readers[kind].push_back(readerMs);
      floors[kind].push_back(floorMs);
      ratios[kind].push_back(readerMs / floorMs);
    }
  }
  std::map<std::string, ColdFigure> figures;
  std::printf("\ncold reads, median of %d fresh processes each (ms)\n", kColdRuns);
  std::printf("  %-8s %10s %10s %7s\n", "file", "reader", "floor", "ratio");
  for (const auto& [kind, ratio] : ratios) {
    figures[kind] = {Median(readers[kind]), Median(floors[kind]), Median(ratio)};
    std::printf("  %-8s %10.3f %10.3f %7.2f\n", kind.c_str(), figures[kind].readerMs, figures[kind].floorMs,
                figures[kind].ratio);
  }
  std::printf("\n");
  return figures;
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using talevorn::bench::PrintFigure;
  if (argc == 5 && std::string(argv[1]) == "--cold-read") {
    return talevorn::bench::ColdRead(argv[2], argv[3], std::string(argv[4]) == "floor-first");
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  talevorn::bench::Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  const auto cold = talevorn::bench::ColdReads();
  PrintFigure("project_write_vs_floor", recorder.Value("BM_WriteProjectFile"), 2);
  PrintFigure("game_write_vs_floor", recorder.Value("BM_WriteGameFile"), 2);
  PrintFigure("project_write_cpu_vs_floor", recorder.Value("BM_WriteProjectFileCpu"), 2);
  PrintFigure("game_write_cpu_vs_floor", recorder.Value("BM_WriteGameFileCpu"), 2);
  PrintFigure("project_read_vs_floor", cold.at("project").ratio, 1.5);
  PrintFigure("game_read_vs_floor", cold.at("game").ratio, 1.5);
  PrintFigure("project_read_warm_vs_floor", recorder.Value("BM_ReadProjectFile"), 1.5);
  PrintFigure("game_read_warm_vs_floor", recorder.Value("BM_ReadGameFile"), 1.5);
  PrintFigure("clear_story_ms", recorder.Value("BM_ClearStory"), 5);
  PrintFigure("stash_story_ms", recorder.Value("BM_StashStory"), 5);
  PrintFigure("restore_story_ms", recorder.Value("BM_RestoreStory"), 5);
  std::printf("writes without a flush went to %s\n", talevorn::bench::MemoryFolder().c_str());
  if (talevorn::bench::MemoryFolder() != talevorn::bench::Folder()) {
    std::filesystem::remove_all(talevorn::bench::MemoryFolder());
  }
  std::filesystem::remove_all(talevorn::bench::Folder());
  return 0;
}
