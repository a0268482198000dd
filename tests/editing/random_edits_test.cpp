// A random author: typing, moves, "Nowy", "Otwórz" and saves in any order.
// Undoing every step gives back the story byte for byte, and redoing every
// step gives its end.

#include <random>
#include <string>
#include <vector>

#include "editing/number_conversion.h"
#include "editing_fixture.h"
#include "model/story.h"

namespace talevorn::testing {
namespace {

const std::vector<std::string> kTexts{"", "Brama", "Wie\xBF" "a", "Las, ciemny", "x"};
// Negative and unconvertible numbers too: the page drops the one and refuses the other.
const std::vector<std::string> kNumbers{"", "0", "7", "-5", "$1F", "12", "1x"};

class RandomEdits : public EditingTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    WriteProject(folder / "las.prj", {{{1, "Las", {{"Dalej", 0, 0, 0, -3, 2}}}, {5, "Polana", {}}}, "Las", "A", true});
    WriteProject(folder / "dom.prj", {{{2, "Dom", {{"", 4, 0, 0, 0, 1}}}}, "Dom", "B", false});
    LoadStory({{{1, "Start", {{"Jeden", 0, 0, 0, 0, 3}, {"Dwa", -7, 0, 0, 0, 0}}}, {3, "Trzy", {}}}});
    document.LoadEvent(1);
  }

  // Every number field that would not convert typed empty, so the page commits.
  void MendPage() {
    for (int option = 1; option <= kOptions; ++option) {
      for (int field = 1; field <= kFields; ++field) {
        if (document.Page().numbers[option][field - 1] == "1x") document.TypePageNumber(option, field, "");
      }
    }
  }

  void Act(std::mt19937& random) {
    const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    switch (pick(10)) {
      case 0:
      case 1:
        document.TypePageText(static_cast<int>(pick(kSlots)), kTexts[pick(kTexts.size())]);
        break;
      case 2:
        document.TypePageNumber(static_cast<int>(1 + pick(kOptions)), static_cast<int>(1 + pick(kFields)),
                                kNumbers[pick(kNumbers.size())]);
        break;
      case 3:
        document.TypeTitle(kTexts[pick(kTexts.size())]);
        document.TypeStateSaving(pick(2) == 1);
        break;
      case 4:
      case 5:
        try {
          document.CommitPage();
          document.LoadEvent(static_cast<std::int32_t>(1 + pick(6)));
        } catch (const ConvertError&) {
          MendPage();
        }
        break;
      case 6:
        document.New();
        break;
      case 7:
        document.Open(kProjectFormat, folder / (pick(2) == 0 ? "las.prj" : "dom.prj"));
        break;
      case 8:
        MendPage();
        document.CommitForSave();
        document.Save(kProjectFormat, folder / "zapis.prj");
        break;
      default:
        if (document.Steps().CanUndo()) {
          MendPage();
          document.Undo();
        }
        break;
    }
  }
};

TEST_P(RandomEdits, UndoingEveryStepGivesTheStartAndRedoingThemTheEnd) {
  const std::string start = ProjectBytes();
  const StorySnapshot startTables = StorySnapshot::Take();
  std::mt19937 random(GetParam());
  for (int i = 0; i < 400; ++i) Act(random);
  MendPage();
  document.CommitPage();
  const std::string end = ProjectBytes();
  const StorySnapshot endTables = StorySnapshot::Take();
  // Undos among the operations may have left steps to redo beyond the end.
  const std::size_t doneAtEnd = document.Steps().Done();

  while (document.Steps().CanUndo()) document.Undo();
  EXPECT_EQ(ProjectBytes(), start);
  EXPECT_EQ(StorySnapshot::Take().texts, startTables.texts);
  EXPECT_EQ(StorySnapshot::Take().numbers, startTables.numbers);
  while (document.Steps().Done() < doneAtEnd) document.Redo();
  EXPECT_EQ(ProjectBytes(), end);
  EXPECT_EQ(StorySnapshot::Take().texts, endTables.texts);
  EXPECT_EQ(StorySnapshot::Take().numbers, endTables.numbers);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ::testing::Values(1u, 65u));

}  // namespace
}  // namespace talevorn::testing
