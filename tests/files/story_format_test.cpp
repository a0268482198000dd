/*
 * Checks how a story format is picked and how a story is saved through it. The lookups, by dialog
 * filter index and by command-line option, are compared by address, so they must hand out the
 * shared format objects and not copies. The save test works on the global story tables, so it
 * clears them before filling them and again before reading the file back.
 */
#include "files/story_format.h"

#include <gtest/gtest.h>

#include <string>

#include "bytes.h"
#include "model/story.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

TEST(StoryFormats, TheFilterNamesEachTypeInTheDialogsOrder) {
  EXPECT_EQ(StoryFilter(), "Projekt|*.prj|Gra|*.gra");
}

// Filter indices count from 1: 1 gives the project format, and the other values tried, 0, 3 and -1
// among them, give the game format.
struct IndexCase {
  const char* name;
  int filterIndex;
  const StoryFormat* format;
};

class AFilterIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(AFilterIndex, ChoosesTheFormat) { EXPECT_EQ(&FormatOfFilterIndex(GetParam().filterIndex), GetParam().format); }

INSTANTIATE_TEST_SUITE_P(Indices, AFilterIndex,
                         ::testing::Values(IndexCase{"One", 1, &kProjectFormat}, IndexCase{"Two", 2, &kGameFormat},
                                           IndexCase{"Zero", 0, &kGameFormat}, IndexCase{"Three", 3, &kGameFormat},
                                           IndexCase{"Negative", -1, &kGameFormat}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoryFormats, TheCommandLineNamesEachByItsOption) {
  EXPECT_EQ(FormatOfOption("--project"), &kProjectFormat);
  EXPECT_EQ(FormatOfOption("--game"), &kGameFormat);
  // Neither the file extension nor the dialog's caption is accepted as an option; unknown text
  // gives null.
  EXPECT_EQ(FormatOfOption("--prj"), nullptr);
  EXPECT_EQ(FormatOfOption("Projekt"), nullptr);
}

// Whatever EventCount held, the save counts the story's events again and
// writes them in the format chosen.
class SavingAs : public ::testing::TestWithParam<const StoryFormat*> {};

TEST_P(SavingAs, CountsTheEventsAndWritesTheFormatsBytes) {
  const StoryFormat& format = *GetParam();
  ScratchFolder folder;
  ClearStory();
  EventTexts(2, 0) = "Drugie";
  // Deliberately stale: event 2 is the last one filled, so the save must turn 9 into 2.
  EventCount = 9;
  SaveStory(format, folder / "zapis", "Tytu\xb3", "Autor", true);
  EXPECT_EQ(EventCount, 2);
  const std::string saved = ReadBytes(folder / "zapis");
  // Written after the save, with EventCount already 2, so both files come from the same state.
  format.write(folder / "wprost", "Tytu\xb3", "Autor", true);
  EXPECT_EQ(saved, ReadBytes(folder / "wprost"));
  ClearStory();
  format.read(folder / "zapis");
  EXPECT_EQ(EventTexts(2, 0), "Drugie");
  EXPECT_EQ(GameTitle, "Tytu\xb3");
}

INSTANTIATE_TEST_SUITE_P(Formats, SavingAs, ::testing::ValuesIn(kStoryFormats),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace talevorn
