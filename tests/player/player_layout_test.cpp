/*
 * Pins down the player window as built: the place, size, caption, font and visibility of its
 * controls, the settings of its two dialogs and the order in which Tab visits the controls. The
 * layout tests look at a new window that is never shown, so they see its initial state. The tab
 * tests play the castle game in the shared window instead, because the hidden buttons depend on
 * the command set and the current event.
 */
#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "player_window_fixture.h"
#include "row_name.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

// The expected state of one control before any game has started.
struct ControlLayout {
  const char* name;
  int left, top, width, height;
  const char* caption;  // UTF-8; nullptr for the text box
  bool visible;
};

// Rows follow the order of ControlsInTabOrder, since the test pairs the two by index. The eight
// option buttons all carry the caption "Button1" until an event replaces it. Both command sets
// share the row at 496 and the right edge of the options: 304 + 73, 208 + 169 and 16 + 361 all
// give 377. The wide set starts out visible and the narrow one hidden.
const ControlLayout kLayout[] = {
    {"Memo1", 16, 16, 361, 137, nullptr, true},
    {"Button1", 16, 168, 361, 25, "Button1", true},
    {"Button2", 16, 208, 361, 25, "Button1", true},
    {"Button3", 16, 248, 361, 25, "Button1", true},
    {"Button4", 16, 288, 361, 25, "Button1", true},
    {"Button5", 16, 328, 361, 25, "Button1", true},
    {"Button6", 16, 368, 361, 25, "Button1", true},
    {"Button7", 16, 408, 361, 25, "Button1", true},
    {"Button8", 16, 448, 361, 25, "Button1", true},
    {"Button9", 16, 496, 73, 25, "Restart", false},
    {"Button10", 112, 496, 73, 25, "Otwórz", false},
    {"Button11", 208, 496, 73, 25, "Zapisz", false},
    {"Button12", 304, 496, 73, 25, "Koniec", false},
    {"Button13", 208, 496, 169, 25, "Koniec", true},
    {"Button14", 16, 496, 169, 25, "Restart", true},
};

// What an accessibility tool reads for the control.
std::string AccessibleName(const tk::Control& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tk::testing::Widget(control));
  // Without an accessibility interface the name is empty, so a comparison with an expected name
  // fails and nothing is read through a null pointer.
  return accessible == nullptr ? std::string() : accessible->text(QAccessible::Name).toStdString();
}

// The pointers lead into the given window and are good only as long as it exists. A control added
// here needs its row at the same place in kLayout.
std::vector<const tk::Control*> ControlsInTabOrder(const TForm2& w) {
  return {&w.Memo1,   &w.Button1,  &w.Button2,  &w.Button3,  &w.Button4,  &w.Button5,  &w.Button6, &w.Button7,
          &w.Button8, &w.Button9,  &w.Button10, &w.Button11, &w.Button12, &w.Button13, &w.Button14};
}

// A window of its own, never shown, so that nothing a game did shows here.
TEST(PlayerLayoutTest, ControlsStandWhereTheDesignerPutThem) {
  Windows();
  const TForm2 fresh;
  EXPECT_EQ(tk::testing::Window(fresh)->objectName(), "Form2");
  EXPECT_EQ(fresh.Caption(), "Form2");
  EXPECT_EQ(tk::testing::Window(fresh)->width(), 393);
  EXPECT_EQ(tk::testing::Window(fresh)->height(), 536);
  EXPECT_EQ(tk::testing::Window(fresh)->font().family(), "MS Sans Serif");
  EXPECT_EQ(tk::testing::Window(fresh)->font().pixelSize(), 11);

  const std::vector<const tk::Control*> controls = ControlsInTabOrder(fresh);
  // Ends the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(controls.size(), std::size(kLayout));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlLayout& want = kLayout[i];
    const tk::Control& control = *controls[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(tk::testing::Widget(control)->objectName().toStdString(), want.name);
    EXPECT_EQ(control.Left(), want.left);
    EXPECT_EQ(control.Top(), want.top);
    EXPECT_EQ(control.Width(), want.width);
    EXPECT_EQ(control.Height(), want.height);
    EXPECT_EQ(control.Visible(), want.visible);
    EXPECT_EQ(tk::testing::Widget(control)->font().family(), "MS Sans Serif");
    // The controls use 13 pixels although the window's own font has 11, so they do not simply
    // inherit it.
    EXPECT_EQ(tk::testing::Widget(control)->font().pixelSize(), 13);
    if (want.caption != nullptr) {
      // The cast holds because the text box is the one row with a null caption; the other fourteen
      // are buttons.
      EXPECT_EQ(static_cast<const tk::Button&>(control).Caption(), tk::Ansi(want.caption));
      EXPECT_EQ(AccessibleName(control), want.caption);
    }
  }
}

TEST(PlayerLayoutTest, TextBoxIsReadOnlyEmptyAndWithoutScrollBar) {
  Windows();
  const TForm2 fresh;
  EXPECT_EQ(fresh.Memo1.Text(), "");
  EXPECT_FALSE(fresh.Memo1.HasVerticalScrollBar());
  EXPECT_TRUE(tk::testing::Widget(fresh.Memo1)->property("readOnly").toBool());
  // A text box has no caption to be read out, so its accessible name has to be given separately.
  EXPECT_EQ(AccessibleName(fresh.Memo1), "Treść zdarzenia");
}

TEST(PlayerLayoutTest, BothDialogsOfferSavedStates) {
  Windows();
  const TForm2 fresh;
  // The two dialogs have different types; casting both to their common base lets one loop check
  // them.
  for (const tk::FileDialog* dialog : {static_cast<const tk::FileDialog*>(&fresh.OpenDialog1),
                                       static_cast<const tk::FileDialog*>(&fresh.SaveDialog1)}) {
    EXPECT_EQ(dialog->Filter, tk::Ansi("Stan gry|*.sav"));
    EXPECT_EQ(dialog->DefaultExt, "*.sav");
    EXPECT_EQ(dialog->FilterIndex, 1);
    EXPECT_EQ(dialog->InitialDir, "");
    EXPECT_EQ(dialog->FileName, "");
  }
}

class PlayerTabOrderTest : public PlayerWindowTest {
 protected:
  // The objectNames that Tab visits from the text box until it comes back.
  std::vector<std::string> TabRound() {
    std::vector<std::string> visited;
    player().Memo1.SetFocus();
    // The limit of 20 is above the window's 15 controls, so a full round fits, and a focus that
    // never comes back to the text box still ends the loop.
    for (int i = 0; i < 20; ++i) {
      // Lets the focus change settle before it is read.
      Settle();
      QWidget* focused = QApplication::focusWidget();
      if (focused == nullptr) break;
      const std::string name = focused->objectName().toStdString();
      // The first pass is on Memo1 itself, so only a later meeting with it closes the round. It is
      // not listed a second time.
      if (i > 0 && name == "Memo1") break;
      visited.push_back(name);
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
  }
};

// The round lists the text box once, then the buttons on screen. Event 1 of the castle game offers
// options 1, 2 and 4, which is why Button3 and Button5 to Button8 are missing whatever the flag.
struct TabCase {
  const char* name;
  std::string flag;
  std::vector<std::string> round;
  friend void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }
};

class TabWithTheCommandSet : public PlayerTabOrderTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabWithTheCommandSet, SkipsHiddenButtons) {
  OpenGame(GetParam().flag);
  EXPECT_EQ(TabRound(), GetParam().round);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTabOrderTest, TabWithTheCommandSet,
    ::testing::Values(TabCase{"StateSaving",
                              "  ",
                              {"Memo1", "Button1", "Button2", "Button4", "Button9", "Button10", "Button11",
                               "Button12"}},
                      TabCase{"Plain", " ", {"Memo1", "Button1", "Button2", "Button4", "Button13", "Button14"}}),
    RowName());

}  // namespace
}  // namespace talevorn::testing
