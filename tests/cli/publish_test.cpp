#include <gtest/gtest.h>

#include <cstdlib>

#include "cli_run.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"
#include "story_builder.h"

namespace talevorn::cli_test {
namespace {

// What the editor writes for "Zapisz" with "Gra" after opening the project:
// the count from LastUsedEvent, the title and author as read, the check box
// ticked by exactly two blanks.
std::string EditorGameBytes(const std::string& projectPath, const std::string& gamePath) {
  ClearStory();
  ReadProjectFile(projectPath);
  EventCount = LastUsedEvent();
  WriteGameFile(gamePath, GameTitle, GameAuthor, StateSavingFlag == "  ");
  return ReadBytes(gamePath);
}

TEST(CliPublish, SampleGameIsTheGameWritersOutputForTheSampleProject) {
  const std::string dir = FreshDir();
  const CliRun run = RunCli({"publish", EXAMPLES_DIR "/las.prj", dir + "/las.gra"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  const std::string published = ReadBytes(dir + "/las.gra");
  EXPECT_EQ(published, EditorGameBytes(EXAMPLES_DIR "/las.prj", dir + "/expected.gra"));
  EXPECT_EQ(published, ReadBytes(EXAMPLES_DIR "/las.gra"));
}

TEST(CliPublish, SampleProjectIsWhatItsGeneratorWrites) {
  const std::string path = FreshDir() + "/las.prj";
  ASSERT_EQ(std::system((std::string(LAS_EXAMPLE) + " '" + path + "'").c_str()), 0);
  EXPECT_EQ(ReadBytes(path), ReadBytes(EXAMPLES_DIR "/las.prj"));
}

// Project files as the editor might have left them: a count beyond the last
// used event, and each kind of state-saving line.
TEST(CliPublish, GameMatchesTheEditorsForEachProjectShape) {
  struct Shape {
    const char* name;
    std::string flagLine;
    std::int32_t count;
  };
  const Shape shapes[] = {
      {"saving on, trailing empty events", "  ", 3},
      {"saving off", " ", 1},
      {"three blanks count as off", "   ", 2},
      {"empty flag line", "", 1},
  };
  for (const Shape& shape : shapes) {
    const std::string dir = FreshDir();
    const std::string project = dir + "/story.prj";
    LoadStory({.events = {{1, "Tekst", {{"Dalej", 0, 0, 0, 0, 1}}}}});
    EventCount = shape.count;
    WriteProjectFile(project, Ansi("Tytuł"), Ansi("Autorka"), false);
    std::string bytes = ReadBytes(project);
    bytes.resize(bytes.size() - std::string(" \r\n").size());
    WriteBytes(project, bytes + shape.flagLine + "\r\n");

    const CliRun run = RunCli({"publish", project, dir + "/story.gra"});
    ASSERT_EQ(run.status, 0) << shape.name << ": " << run.err;
    EXPECT_EQ(ReadBytes(dir + "/story.gra"), EditorGameBytes(project, dir + "/expected.gra"))
        << shape.name;
    ClearStory();
    ReadGameFile(dir + "/story.gra");
    EXPECT_EQ(EventCount, 1) << shape.name;
    EXPECT_EQ(StateSavingFlag, shape.flagLine == "  " ? "  " : " ") << shape.name;
    EXPECT_EQ(GameTitle, Ansi("Tytuł")) << shape.name;
  }
}

TEST(CliPublish, FailureLeavesTheGameFileAsItWas) {
  const std::string dir = FreshDir();
  const std::string game = dir + "/old.gra";
  WriteBytes(game, "stary plik\r\n");
  WriteBytes(dir + "/bad.prj", "1\r\nTekst\r\nOpcja\r\nx\r\n");
  const struct {
    const char* name;
    std::string project;
    std::string gamePath;
    std::string message;
  } cases[] = {
      {"missing project", dir + "/none.prj", game, "File not found.\n"},
      {"bad number", dir + "/bad.prj", game, "Invalid numeric input.\n"},
      {"missing folder", EXAMPLES_DIR "/las.prj", dir + "/none/new.gra", "Invalid filename.\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli({"publish", c.project, c.gamePath});
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_EQ(run.err, c.message) << c.name;
  }
  EXPECT_EQ(ReadBytes(game), "stary plik\r\n");
  EXPECT_FALSE(Exists(dir + "/none"));
}

}  // namespace
}  // namespace talevorn::cli_test
