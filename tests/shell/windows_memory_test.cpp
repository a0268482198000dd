// The windows' memory follows the story: a story file of one long line (an
// event's text, an option's caption, the title), opened in the editor or
// played, takes at most four times its size beyond what the program takes
// for a story of a few bytes. Each run is a process
// of its own, so that its peak is its own.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

extern char** environ;

namespace talevorn {
namespace {

using testing::ScratchFolder;

constexpr std::uint64_t kKiB = 1024;
constexpr std::size_t kLongLine = 50'000'000;

// The probe's peak resident memory for the file, in bytes; 0 when it failed.
std::uint64_t PeakOfProbe(const std::string& file) {
  int out[2];
  if (::pipe(out) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string probe = WINDOWS_MEMORY_PROBE;
  char* const argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(file.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got; spawned == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the probe failed on " << file << ": " << output;
    return 0;
  }
  return std::strtoull(output.c_str(), nullptr, 10) * kKiB;
}

// Where the story's one long line stands.
enum class Line { Text, Caption, Title };

// Event 1 with its option 1 leading to event 2, and the line in its place;
// a game or a project.
void WriteStory(const std::string& path, Line where, const std::string& line, bool game) {
  testing::ResetStory();
  EventTexts(1, 0) = where == Line::Text ? line : "Las.";
  testing::SetOption(1, 1, {"Dalej", 0, 0, 0, 0, 2});
  if (where == Line::Caption) EventTexts(1, 1) = line;
  EventTexts(2, 0) = "Koniec";
  EventCount = 2;
  const std::string title = where == Line::Title ? line : "Las";
  if (game) {
    WriteGameFile(path, title, "Autor", false);
  } else {
    WriteProjectFile(path, title, "Autor", false);
  }
  testing::ResetStory();
}

struct Use {
  const char* name;
  Line where;
  bool game;
  friend void PrintTo(const Use& c, std::ostream* os) { *os << c.name; }
};

class AStoryOfOneLongLine : public ::testing::TestWithParam<Use> {};

TEST_P(AStoryOfOneLongLine, TakesAtMostFourTimesItsSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory and pads every allocation";
#endif
  ScratchFolder folder;
  // The personal word list and the program's own folders are the test's.
  ::setenv("HOME", folder.path().c_str(), 1);
  ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
  const std::string extension = GetParam().game ? ".gra" : ".prj";
  const std::string small = folder / ("maly" + extension);
  const std::string large = folder / ("duzy" + extension);
  WriteStory(small, GetParam().where, "Las.", GetParam().game);
  std::string words;
  words.reserve(kLongLine);
  while (words.size() + 7 <= kLongLine) words += "drzewo ";
  words.resize(kLongLine, 'x');
  WriteStory(large, GetParam().where, words, GetParam().game);
  words = std::string();
  const std::uint64_t size = std::filesystem::file_size(large);

  const std::uint64_t base = PeakOfProbe(small);
  const std::uint64_t peak = PeakOfProbe(large);
  ASSERT_GT(base, 0u);
  RecordProperty("base_kib", std::to_string(base / kKiB));
  RecordProperty("peak_kib", std::to_string(peak / kKiB));
  EXPECT_LE(peak, base + 4 * size) << "beyond the base: " << (peak - base) / (size / 100) << "% of the file's size";
}

INSTANTIATE_TEST_SUITE_P(Windows, AStoryOfOneLongLine,
                         ::testing::Values(Use{"TextOpenedInTheEditor", Line::Text, false},
                                           Use{"TextPlayed", Line::Text, true},
                                           Use{"CaptionOpenedInTheEditor", Line::Caption, false},
                                           Use{"CaptionPlayed", Line::Caption, true},
                                           Use{"TitleOpenedInTheEditor", Line::Title, false},
                                           Use{"TitlePlayed", Line::Title, true}),
                         testing::RowName());

}  // namespace
}  // namespace talevorn
