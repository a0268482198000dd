// Whole runs of talevorn-cli on the full 10000-event story, started as a shell
// would start them: check and map of the project file and check of the game
// file, the median wall time of eleven runs each, printed as figures; the map
// of a thousand events through Graphviz's dot; and publishing it as a web
// page against publishing it as a game file. Usage: cli_bench [TALEVORN_CLI].

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmark_story.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"

extern char** environ;

namespace {

constexpr int kRuns = 11;
// Drawing takes seconds a run.
constexpr int kDrawRuns = 3;
constexpr int kMapDrawnEvents = 1000;

// The exit status of one run, its output thrown away.
int RunQuietly(const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Median milliseconds of the runs; a run that ends other than as expected fails.
double MedianMs(const std::vector<std::string>& args, int maxStatus, int runs = kRuns) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const int status = RunQuietly(args);
    const auto end = std::chrono::steady_clock::now();
    if (status < 0 || status > maxStatus) {
      throw std::runtime_error(args[1] + " ended with status " + std::to_string(status));
    }
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cli = argc > 1 ? argv[1] : TALEVORN_CLI;
  try {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                         "/talevorn-cli-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const std::string project = folder + "/bench.prj";
    const std::string game = folder + "/bench.gra";
    talevorn::bench::FillBenchmarkStory();
    talevorn::WriteProjectFile(project, "Tytu\xb3", "Autor", true);
    talevorn::WriteGameFile(game, "Tytu\xb3", "Autor", true);

    const double check = MedianMs({cli, "check", "--project", project}, 1);
    const double map = MedianMs({cli, "map", "--project", project}, 0);
    const double checkGame = MedianMs({cli, "check", "--game", game}, 1);
    // The page is the game file and the player around it, so writing the game
    // file is its floor. The page writes that file, compresses it (about 70 ms
    // of the full story), then writes it as base64, and syncs twice.
    const std::string published = folder + "/published.gra", page = folder + "/bench.html";
    const double publishGame = MedianMs({cli, "publish", project, published}, 0);
    const double publishPage = MedianMs({cli, "publish", "--html", project, page}, 0);
    // The README's picture of a story's first thousand events, each with
    // eight captioned options: the map through Graphviz's dot, as a shell runs it.
    const std::string thousand = folder + "/thousand.prj";
    talevorn::EventCount = kMapDrawnEvents;
    talevorn::WriteProjectFile(thousand, "Tytu\xb3", "Autor", true);
    const double drawn =
        MedianMs({"/bin/sh", "-c", "\"$0\" map --project \"$1\" | dot -Tsvg -o /dev/null", cli, thousand}, 0, kDrawRuns);
    for (const std::string& file : {project, game, published, page, thousand}) std::remove(file.c_str());
    rmdir(folder.c_str());
    std::printf("figure cli_check_ms %.2f aim 200\n", check);
    std::printf("figure cli_map_ms %.2f aim 200\n", map);
    std::printf("figure cli_check_game_ms %.2f aim 30\n", checkGame);
    std::printf("figure cli_publish_page_ms %.2f aim 500\n", publishPage);
    std::printf("figure cli_publish_page_vs_game %.2f aim 2.5\n", publishPage / publishGame);
    std::printf("figure map_dot_1000_events_ms %.0f aim 5000\n", drawn);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cli_bench: %s\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
