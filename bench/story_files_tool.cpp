// Writes the playable benchmark story as DIR/story.prj and DIR/story.gra with
// the program's own writers, for the whole-process figures, and prints
// "PROJECT_BYTES GAME_BYTES TEXT_BYTES TABLE_BYTES": the two files' sizes, the
// bytes of the story's texts and the bytes of the fixed-size story tables.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <string>

#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story_limits.h"
#include "playable_story.h"

namespace {

// Three tables of texts, two of numbers and Visited, as the model holds them.
constexpr std::uintmax_t kTableBytes =
    3 * std::uintmax_t{talevorn::kEventsStored} * talevorn::kSlots * sizeof(std::string) +
    2 * std::uintmax_t{talevorn::kEventsStored} * talevorn::kSlots * talevorn::kFields * sizeof(std::int32_t) +
    (talevorn::kEventsStored + 1);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return EXIT_FAILURE;
  }
  const std::filesystem::path dir = argv[1];
  try {
    talevorn::bench::FillPlayableStory();
    const std::string project = (dir / "story.prj").string();
    const std::string game = (dir / "story.gra").string();
    talevorn::WriteProjectFile(project, "Benchmark", "Talevorn", false);
    talevorn::WriteGameFile(game, "Benchmark", "Talevorn", false);
    std::printf("%ju %ju %jd %ju\n", static_cast<std::uintmax_t>(std::filesystem::file_size(project)),
                static_cast<std::uintmax_t>(std::filesystem::file_size(game)),
                static_cast<std::intmax_t>(talevorn::bench::StoryTextBytes()), kTableBytes);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
