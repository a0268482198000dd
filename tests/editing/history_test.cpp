// The history's bounds: at least the last 1,000 ordinary steps, at most
// 64 MiB with a whole story counted at its size, the oldest going first.

#include <string>

#include "editing_fixture.h"
#include "model/story.h"

namespace talevorn::testing {
namespace {

TEST_F(EditingTest, KeepsTheLastThousandStepsAndMore) {
  // Pages of a 4 KB text and eight captions, far longer than most.
  const std::string text(4096, 't');
  for (int i = 0; i < 1500; ++i) {
    document.TypePageText(0, text + std::to_string(i));
    for (int option = 1; option <= kOptions; ++option) document.TypePageText(option, "Podpis " + std::to_string(i));
    document.CommitPage();
  }
  EXPECT_EQ(document.Steps().Steps().size(), 1500u);
  EXPECT_LE(document.Steps().Bytes(), kHistoryBytes);
  while (document.Steps().CanUndo()) document.Undo();
  EXPECT_EQ(EventTexts(1, 0), "");
}

TEST_F(EditingTest, WholeStoriesFillNoMoreThanTheBoundAndTheOldestGoFirst) {
  // Each "Nowy" holds a story of about 4 MiB.
  const std::string text(64 * 1024, 'a');
  int stories = 0;
  for (; stories < 30; ++stories) {
    for (std::int32_t e = 1; e <= 64; ++e) EventTexts(e, 0) = text + std::to_string(stories);
    document.New();
    ASSERT_LE(document.Steps().Bytes(), kHistoryBytes);
  }
  const std::size_t kept = document.Steps().Steps().size();
  EXPECT_LT(kept, 30u) << "the oldest went";
  EXPECT_GE(kept, 10u) << "as many as fit are kept";
  document.Undo();
  EXPECT_EQ(EventTexts(64, 0), text + std::to_string(stories - 1)) << "the newest is kept";
  while (document.Steps().CanUndo()) document.Undo();
  EXPECT_EQ(EventTexts(1, 0), text + std::to_string(stories - static_cast<int>(kept)));
}

TEST_F(EditingTest, AStepLargerThanTheBoundLeavesNoHistory) {
  document.TypePageText(0, "Przedtem");
  document.CommitPage();
  const std::string text(1024 * 1024, 'b');
  for (std::int32_t e = 1; e <= 70; ++e) EventTexts(e, 0) = text;
  document.New();
  EXPECT_FALSE(document.Steps().CanUndo());
  EXPECT_EQ(document.Steps().Bytes(), 0u);
}

}  // namespace
}  // namespace talevorn::testing
