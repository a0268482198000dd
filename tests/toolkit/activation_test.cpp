/*
 * Tests when a form's activation handler runs: on being shown and on being entered from another
 * form, but not on a return from outside the program or from a message box. The tests show one or
 * both of the fixture's forms, then play the window system with QApplication::setActiveWindow.
 * Settle comes before most final counts, so that a late, unwanted run of the handler would still
 * be counted.
 */
#include <QApplication>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace {

using tk_test::CountingForm;
using tk_test::Settle;
using tk_test::ShowActive;
using tk_test::WaitFor;
using tk_test::WaitUntilActive;

class Activation : public ::testing::Test {
 protected:
  CountingForm a{"FormA"};
  CountingForm b{"FormB"};
};

TEST_F(Activation, ShowRunsTheHandlerOnceBeforeItReturns) {
  a.form.Show();
  // Checked before any event is handled, so the handler must have run inside Show and not from the
  // queue.
  EXPECT_EQ(a.activations, 1);
  ASSERT_TRUE(WaitUntilActive(tk::testing::Window(a.form)));
  Settle();
  // The window system's own activation has arrived by now and must not count as a second entry.
  EXPECT_EQ(a.activations, 1);
  a.form.Show();
  Settle();
  EXPECT_EQ(a.activations, 1) << "showing a visible form does nothing";
}

TEST_F(Activation, MovingBetweenFormsRunsTheHandlerOfTheOneEntered) {
  a.form.Show();
  ASSERT_TRUE(ShowActive(b.form));
  ASSERT_EQ(a.activations, 1);
  ASSERT_EQ(b.activations, 1);
  // Showing the forms gave each its first run. Rounds 2 and 3 add one run to each form, so both
  // end at 3.
  for (int round = 2; round <= 3; ++round) {
    QApplication::setActiveWindow(tk::testing::Window(a.form));
    EXPECT_TRUE(WaitFor([&] { return a.activations == round; }, "A's activation handler"));
    QApplication::setActiveWindow(tk::testing::Window(b.form));
    EXPECT_TRUE(WaitFor([&] { return b.activations == round; }, "B's activation handler"));
  }
  Settle();
  EXPECT_EQ(a.activations, 3);
  EXPECT_EQ(b.activations, 3);
}

TEST_F(Activation, ReturningFromOutsideTheProgramRunsNoHandler) {
  ASSERT_TRUE(ShowActive(a.form));
  // No window of the program is active now, as when the user has switched to another program.
  QApplication::setActiveWindow(nullptr);
  Settle();
  QApplication::setActiveWindow(tk::testing::Window(a.form));
  Settle();
  EXPECT_EQ(a.activations, 1);

  QWidget stranger;
  stranger.show();
  Settle();
  QApplication::setActiveWindow(&stranger);
  Settle();
  // Makes sure the other window really took the activation; if A had kept it, the return below
  // would prove nothing.
  ASSERT_FALSE(tk::testing::Window(a.form)->isActiveWindow());
  QApplication::setActiveWindow(tk::testing::Window(a.form));
  Settle();
  EXPECT_EQ(a.activations, 1) << "a window that is not a form does not count as another form";
}

TEST_F(Activation, AModalBoxClosingRunsNoHandler) {
  ASSERT_TRUE(ShowActive(a.form));
  // The closer needs a real box on screen, so recording is off for this one and on again
  // afterwards.
  tk::testing::RecordBoxes(false);
  // Acts once the box is up and the active window.
  tk_test::OnNextModal closer([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
  tk::ShowMessage("Blad w pliku");
  tk::testing::RecordBoxes(true);
  EXPECT_TRUE(closer.Acted()) << "the box came up as the active window";
  // The window system gives the input back to the form under the box.
  QApplication::setActiveWindow(tk::testing::Window(a.form));
  Settle();
  EXPECT_EQ(a.activations, 1);
}

TEST_F(Activation, TheHandlerRunsBeforeTheInputThatFollowsTheActivation) {
  std::vector<std::string> order;
  a.form.OnActivate = [&order] { order.push_back("activate"); };
  tk::Button button(a.form, "Button1", 8, 8, 100, 25, "OK");
  button.OnClick = [&order] { order.push_back("click"); };
  a.form.Show();
  ASSERT_TRUE(ShowActive(b.form));
  // Showing the forms has already run A's handler, so only what follows is compared.
  order.clear();
  // The user clicks into A: the activation and the click arrive together.
  QApplication::setActiveWindow(tk::testing::Window(a.form));
  // Sent without a Settle after the activation, so nothing but the toolkit's own order can put
  // "activate" before "click".
  QTest::mouseClick(tk::testing::Widget(button), Qt::LeftButton);
  EXPECT_EQ(order, (std::vector<std::string>{"activate", "click"}));
  Settle();
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(Activation, APressIntoAnotherFormEntersItBeforeThePressIsHandled) {
  std::vector<std::string> order;
  a.form.OnActivate = [&order] { order.push_back("activate"); };
  tk::Button button(a.form, "Button1", 8, 8, 100, 25, "OK");
  button.OnClick = [&order] { order.push_back("click"); };
  a.form.Show();
  ASSERT_TRUE(ShowActive(b.form));
  order.clear();
  // The window system reports the activation only after the press, if at all.
  QTest::mouseClick(tk::testing::Widget(button), Qt::LeftButton);
  // A is already the entered form, so neither this second click nor the activation reported after
  // it may add another "activate".
  QTest::mouseClick(tk::testing::Widget(button), Qt::LeftButton);
  QApplication::setActiveWindow(tk::testing::Window(a.form));
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"activate", "click", "click"}));
}

TEST_F(Activation, AHiddenFormIsForgotten) {
  a.form.Show();
  a.form.Hide();
  a.form.Show();
  // Hiding made the form forget its activation, so each Show counts: 1 + 1 = 2, with no event
  // handled in between.
  EXPECT_EQ(a.activations, 2);

  b.form.Show();
  b.form.Hide();
  Settle();
  QApplication::setActiveWindow(tk::testing::Window(a.form));
  Settle();
  EXPECT_EQ(a.activations, 3) << "the form last active was hidden, so A is entered anew";
}

TEST_F(Activation, ActivationQueuedForAFormHiddenSinceRunsNoHandler) {
  a.form.Show();
  // Hidden before any event is handled, so an activation the window system still has queued for A
  // arrives only while B comes up. The one run counted is that of Show itself.
  a.form.Hide();
  ASSERT_TRUE(ShowActive(b.form));
  EXPECT_EQ(a.activations, 1);
  EXPECT_EQ(b.activations, 1);
}

}  // namespace
