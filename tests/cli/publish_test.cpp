/*
 * Publishes projects to game files through the command-line program and checks the bytes against
 * what the reader and writer give inside the test itself. EditorGameBytes is that reference: it
 * loads a project into the global story and writes it out, so a story loaded earlier is gone after
 * the call. The sample files, projects of odd shapes, failing runs and a game path that names the
 * project are covered; after a refusal the existing files must be unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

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
  // Replaces the count read from the project: one that says 3 with event 1 alone in use is written
  // with 1.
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
  // The first comparison moves with the writer if that changes; the second holds it to the stored
  // sample.
  EXPECT_EQ(published, EditorGameBytes(EXAMPLES_DIR "/las.prj", dir + "/expected.gra"));
  EXPECT_EQ(published, ReadBytes(EXAMPLES_DIR "/las.gra"));
}

TEST(CliPublish, SampleProjectIsWhatItsGeneratorWrites) {
  const std::string path = FreshDir() + "/las.prj";
  // The path is in single quotes for the shell, so it must not contain one itself.
  ASSERT_EQ(std::system((std::string(LAS_EXAMPLE) + " '" + path + "'").c_str()), 0);
  EXPECT_EQ(ReadBytes(path), ReadBytes(EXAMPLES_DIR "/las.prj"));
}

// flagLine is the project's last line without its CR LF; count goes into the project as
// EventCount, whatever the story uses.
struct Shape {
  const char* name;
  std::string flagLine;
  std::int32_t count;
  friend void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }
};

class APublishedGame : public ::testing::TestWithParam<Shape> {};

// Project files as the editor might have left them: a count beyond the last
// used event, and each kind of state-saving line.
TEST_P(APublishedGame, MatchesTheEditorsForTheProjectsShape) {
  const Shape& shape = GetParam();
  const std::string dir = FreshDir();
  const std::string project = dir + "/story.prj";
  LoadStory({.events = {{1, "Tekst", {{"Dalej", 0, 0, 0, 0, 1}}}}});
  EventCount = shape.count;
  WriteProjectFile(project, Ansi("Tytuł"), Ansi("Autorka"), false);
  std::string bytes = ReadBytes(project);
  // With state saving off the writer ends in one blank, CR and LF. These three bytes are cut so
  // that the row's own line can take their place, even an empty one.
  bytes.resize(bytes.size() - std::string(" \r\n").size());
  WriteBytes(project, bytes + shape.flagLine + "\r\n");

  const CliRun run = RunCli({"publish", project, dir + "/story.gra"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir + "/story.gra"), EditorGameBytes(project, dir + "/expected.gra"));
  ClearStory();
  ReadGameFile(dir + "/story.gra");
  // One event is in use, so counts of 3 and 2 must both come down to 1.
  EXPECT_EQ(EventCount, 1);
  // Three blanks or none are published as the single blank of off.
  EXPECT_EQ(StateSavingFlag, shape.flagLine == "  " ? "  " : " ");
  EXPECT_EQ(GameTitle, Ansi("Tytuł"));
}

INSTANTIATE_TEST_SUITE_P(CliPublish, APublishedGame,
                         ::testing::Values(Shape{"SavingOnTrailingEmptyEvents", "  ", 3}, Shape{"SavingOff", " ", 1},
                                           Shape{"ThreeBlanksCountAsOff", "   ", 2}, Shape{"EmptyFlagLine", "", 1}),
                         RowName());

struct FailedPublish {
  const char* name;
  std::string project;   // "@" stands for the test's folder
  std::string gamePath;  // "@" stands for the test's folder
  std::string message;   // "@" stands for the test's folder
  friend void PrintTo(const FailedPublish& c, std::ostream* os) { *os << c.name; }
};

class AFailedPublish : public ::testing::TestWithParam<FailedPublish> {};

TEST_P(AFailedPublish, LeavesTheGameFileAsItWas) {
  const std::string dir = FreshDir();
  // Replaces the first @ wherever it stands, so paths and messages go through the same function; a
  // text without one comes back unchanged.
  const auto inFolder = [&dir](std::string text) {
    if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, dir);
    return text;
  };
  const std::string game = dir + "/old.gra";
  WriteBytes(game, "stary plik\r\n");
  WriteBytes(dir + "/bad.prj", "1\r\nTekst\r\nOpcja\r\nx\r\n");
  const CliRun run = RunCli({"publish", inFolder(GetParam().project), inFolder(GetParam().gamePath)});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, inFolder(GetParam().message));
  EXPECT_EQ(ReadBytes(game), "stary plik\r\n");
  // The missing folder must not be created on the way.
  EXPECT_FALSE(Exists(dir + "/none"));
}

INSTANTIATE_TEST_SUITE_P(
    CliPublish, AFailedPublish,
    ::testing::Values(FailedPublish{"MissingProject", "@/none.prj", "@/old.gra",
                                    "talevorn-cli: @/none.prj: File not found.\n"},
                      FailedPublish{"BadNumber", "@/bad.prj", "@/old.gra",
                                    "talevorn-cli: @/bad.prj: Invalid numeric input.\n"},
                      FailedPublish{"MissingFolder", EXAMPLES_DIR "/las.prj", "@/none/new.gra",
                                    "talevorn-cli: @/none/new.gra: Invalid filename.\n"}),
    RowName());

// link prepares the second name for story.prj before the run; rows that need none pass an empty
// function.
struct SameFile {
  const char* name;
  const char* game;  // the game's path inside the test's folder, which holds story.prj
  void (*link)(const std::string& dir);
  std::vector<std::string> listing;  // the folder's names afterwards, sorted
  friend void PrintTo(const SameFile& c, std::ostream* os) { *os << c.name; }
};

class AGameNamingTheProject : public ::testing::TestWithParam<SameFile> {};

// Writing the game would replace the very project it is made from.
TEST_P(AGameNamingTheProject, IsRefusedBeforeAnythingIsWritten) {
  const std::string dir = FreshDir();
  const std::string project = dir + "/story.prj";
  std::filesystem::copy_file(EXAMPLES_DIR "/las.prj", project);
  GetParam().link(dir);
  const std::string game = dir + "/" + GetParam().game;
  const CliRun run = RunCli({"publish", project, game});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "talevorn-cli: " + game + ": To jest plik projektu: zapisz grę w innym pliku.\n");
  EXPECT_EQ(ReadBytes(project), ReadBytes(EXAMPLES_DIR "/las.prj"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  // directory_iterator gives no fixed order, and listing is written sorted.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, GetParam().listing) << "no temporary file is left";
}

// The rows get harder to detect: ./ differs only as text, a symbolic link can be resolved, but a
// hard link is a full name of its own, so only the identity of the file itself shows that both are
// one.
INSTANTIATE_TEST_SUITE_P(
    CliPublish, AGameNamingTheProject,
    ::testing::Values(
        SameFile{"SamePath", "story.prj", [](const std::string&) {}, {"story.prj"}},
        SameFile{"ThroughTheCurrentFolder", "./story.prj", [](const std::string&) {}, {"story.prj"}},
        SameFile{"SymbolicLink", "link.gra",
                 [](const std::string& dir) { std::filesystem::create_symlink(dir + "/story.prj", dir + "/link.gra"); },
                 {"link.gra", "story.prj"}},
        SameFile{"HardLink", "hard.gra",
                 [](const std::string& dir) { std::filesystem::create_hard_link(dir + "/story.prj", dir + "/hard.gra"); },
                 {"hard.gra", "story.prj"}}),
    RowName());

}  // namespace
}  // namespace talevorn::cli_test
