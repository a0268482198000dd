// The overview shows the story as the author sees it: the open page as
// typed follows into its rows at once, and nothing is committed.

#include <string>

#include "model/story.h"
#include "program_fixture.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "waiting.h"

namespace talevorn::testing {
namespace {

using tk_test::PressKey;
using tk_test::Type;

enum Column { kNumber, kText, kCaptions, kTargets, kIncoming, kProblems };

std::string Cell(int row, int column) { return tk::Utf8(tk::testing::ListText(Form4->ListView1, row, column)); }

class TypedPageTest : public ProgramTest {};

TEST_F(TypedPageTest, TheOverviewFollowsThePageAsTypedWithoutCommittingIt) {
  Type(Form1->Memo1, "Brama");
  PressKey(Form1->Memo1, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(tk_test::ActiveNow(*Form4));
  ASSERT_EQ(Form4->ListView1.RowCount(), 1);
  EXPECT_EQ(Cell(0, kText), "Brama");

  Form1->BringToFront();
  ASSERT_TRUE(tk_test::ActiveNow(*Form1));
  Type(Form1->Memo1, " zamku");
  Type(Form1->Edit1, "Dalej");
  Type(Form1->Edit10, "2");
  EXPECT_TRUE(tk_test::WaitFor([] { return Form4->ListView1.RowCount() == 1 && Cell(0, kText) == "Brama zamku"; },
                               "the overview's row to follow the typed text"));
  EXPECT_TRUE(tk_test::WaitFor([] { return Cell(0, kCaptions) == "1. Dalej" && Cell(0, kTargets) == "2"; },
                               "the caption and target as typed"));
  EXPECT_EQ(EventTexts(1, 0), "") << "the page is not committed";
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 0);
  EXPECT_EQ(GameTitle, "");

  // A number that does not convert stands as 0 in the overview, and still commits nothing.
  Type(Form1->Edit10, "x");
  EXPECT_TRUE(tk_test::WaitFor([] { return Cell(0, kTargets).empty(); }, "the unconvertible target left out"));
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
}

}  // namespace
}  // namespace talevorn::testing
