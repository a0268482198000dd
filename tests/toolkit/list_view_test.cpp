// The list for many rows and the find field that steers it, on the real
// widgets, driven by keys and clicks.

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/list_view.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"

namespace {

using tk_test::CountingForm;
using tk_test::PressKey;
using tk_test::Type;

// A form with a find field joined to a two-column list. Steer is called in the constructor's body
// because the list is declared after the field and exists only by then.
struct ListForm {
  ListForm() {
    list.OnChoose = [this](int row) { chosen.push_back(row); };
    field.Steer(list);
  }
  CountingForm owner{"Lists", 400, 300};
  tk::FindField field{owner.form, "Find", 8, 8, 380, 24};
  tk::ListView list{owner.form,
                    "List",
                    8,
                    40,
                    380,
                    200,
                    {{"Nr", 40, tk::Alignment::Right}, {tk::Ansi("Tekst"), 200, tk::Alignment::Left}}};
  std::vector<int> chosen;
};

QAbstractItemView* View(const tk::ListView& list) {
  // The cast is unchecked: it holds only while the list's widget is a QAbstractItemView.
  return static_cast<QAbstractItemView*>(tk::testing::Widget(list));
}

TEST(ListView, AsksOnlyForTheCellsOfTheRowsItShows) {
  for (const bool ticks : {false, true}) {
    SCOPED_TRACE(ticks ? "with tick boxes" : "without tick boxes");
    ListForm f;
    if (ticks) f.list.ShowTickBoxes();
    // A set, so a row asked for once for each column, or again by a later paint, counts once.
    std::set<int> asked;
    f.list.SetRows(10000, [&asked](int row, int column) {
      asked.insert(row);
      return tk::ListCell{column == 0 ? std::to_string(row + 1) : tk::Ansi("Żółw"), {}, tk::Tick::Ticked};
    });
    ASSERT_TRUE(tk_test::ShowActive(f.owner.form));
    // Paints at once, so the requests of a full paint are in the set before it is measured.
    tk::testing::Window(f.owner.form)->repaint();
    EXPECT_EQ(f.list.RowCount(), 10000);
    EXPECT_EQ(f.list.CurrentRow(), 0);
    EXPECT_EQ(tk::testing::ListText(f.list, 9999, 0), "10000");
    EXPECT_EQ(tk::Utf8(tk::testing::ListText(f.list, 5, 1)), "Żółw");
    EXPECT_LT(asked.size(), 100u) << "the list asked for rows it does not show";
  }
}

// The ticks start as on, off, on. Space on row 0 tells (0, false), Down goes to row 1, and Space
// there tells (1, true). Without tick boxes the same keys must tell nothing.
TEST(ListView, SpaceTurnsTheTickOfTheCurrentRowInAListWithTickBoxesOnly) {
  for (const bool ticks : {false, true}) {
    SCOPED_TRACE(ticks ? "with tick boxes" : "without tick boxes");
    ListForm f;
    if (ticks) f.list.ShowTickBoxes();
    std::vector<bool> ticked = {true, false, true};
    std::vector<std::pair<int, bool>> told;
    f.list.OnTick = [&](int row, bool tick) {
      told.emplace_back(row, tick);
      // The cell function below reads this vector, so the new state has to be stored here for the
      // list to show it.
      ticked[row] = tick;
    };
    f.list.SetRows(3, [&ticked](int row, int) {
      return tk::ListCell{std::to_string(row), {}, ticked[row] ? tk::Tick::Ticked : tk::Tick::Clear};
    });
    ASSERT_TRUE(tk_test::ShowActive(f.owner.form));
    f.list.SetFocus();
    PressKey(f.list, Qt::Key_Space);
    PressKey(f.list, Qt::Key_Down);
    PressKey(f.list, Qt::Key_Space);
    // The box belongs to column 0. A list without boxes answers this role with an invalid
    // QVariant, which is not the same as an unticked box.
    const QVariant shown = View(f.list)->model()->index(1, 0).data(Qt::CheckStateRole);
    if (ticks) {
      EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
      EXPECT_EQ(shown.toInt(), Qt::Checked) << "the box shows the tick as the cell now says";
    } else {
      EXPECT_TRUE(told.empty());
      EXPECT_FALSE(shown.isValid()) << "no box at all";
    }
  }
}

TEST(ListView, GivesTheMarksOfACell) {
  ListForm f;
  // Each mark is a start and a length: {0, 3} covers the first "abc" and {4, 3} the second, past
  // the blank at 3.
  f.list.SetRows(1, [](int, int) { return tk::ListCell{"abc abc", {{0, 3}, {4, 3}}}; });
  EXPECT_EQ(tk::testing::ListMarks(f.list, 0, 1), (std::vector<tk::TextMark>{{0, 3}, {4, 3}}));
}

TEST(ListView, EnterAndADoubleClickChooseARow) {
  ListForm f;
  f.list.SetRows(5, [](int row, int) { return tk::ListCell{std::to_string(row), {}}; });
  ASSERT_TRUE(tk_test::ShowActive(f.owner.form));
  f.list.SetFocus();
  // From row 0 two Downs reach row 2, which Return chooses; the double click then chooses row 4
  // and makes it current.
  PressKey(f.list, Qt::Key_Down);
  PressKey(f.list, Qt::Key_Down);
  PressKey(f.list, Qt::Key_Return);
  QAbstractItemView* view = View(f.list);
  // The click goes to the viewport, because visualRect gives its rectangle in the viewport's
  // coordinates.
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                     view->visualRect(view->model()->index(4, 1)).center());
  tk_test::Settle();
  EXPECT_EQ(f.chosen, (std::vector<int>{2, 4}));
  EXPECT_EQ(f.list.CurrentRow(), 4);
}

TEST(FindField, TellsEachChangeAndSteersTheList) {
  ListForm f;
  std::vector<std::string> seen;
  // Reads the text inside the handler, so each entry shows what the field already held when the
  // change was told.
  f.field.OnChange = [&] { seen.push_back(f.field.Text()); };
  f.list.SetRows(3, [](int row, int) { return tk::ListCell{std::to_string(row), {}}; });
  ASSERT_TRUE(tk_test::ShowActive(f.owner.form));
  f.field.SetFocus();
  Type(f.field, "źle");
  EXPECT_EQ(seen, (std::vector<std::string>{tk::Ansi("ź"), tk::Ansi("źl"), tk::Ansi("źle")}));
  // The keys go to the field but move the list: two Downs lead from row 0 to 2, Up back to 1, and
  // Enter chooses row 1.
  PressKey(f.field, Qt::Key_Down);
  PressKey(f.field, Qt::Key_Down);
  EXPECT_EQ(f.list.CurrentRow(), 2);
  PressKey(f.field, Qt::Key_Up);
  PressKey(f.field, Qt::Key_Enter);
  EXPECT_EQ(f.chosen, (std::vector<int>{1}));
  EXPECT_TRUE(f.field.Focused()) << "the keys steer the list from the field";
  EXPECT_EQ(f.field.Text(), tk::Ansi("źle"));
}

TEST(ListView, AFailingChoiceReachesTheErrorDisplay) {
  ListForm f;
  f.list.OnChoose = [](int) { throw std::runtime_error("Disk full"); };
  f.list.SetRows(1, [](int, int) { return tk::ListCell{"x", {}}; });
  ASSERT_TRUE(tk_test::ShowActive(f.owner.form));
  // Drops boxes recorded earlier, so that the one counted below can only come from this failure.
  tk::testing::TakeShownBoxes();
  f.list.SetFocus();
  PressKey(f.list, Qt::Key_Return);
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Disk full.");
}

}  // namespace
