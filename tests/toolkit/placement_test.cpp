/*
 * Checks where a form's window lands on the primary screen when it is first shown, shown again
 * after hiding, or centred on request. Each test shows a form and reads positions from the QWidget
 * behind it, which stays the same across hide and show. Expected centres come from one helper that
 * measures the outer frame, so title bar and borders count.
 */
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "form_fixture.h"
#include "toolkit/testing/widgets.h"

namespace {

using tk_test::CountingForm;
using tk_test::Settle;

QPoint CentreFor(const QWidget& window) {
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  const QSize outer = window.frameGeometry().size();
  // Halves are cut to whole pixels: 1920 wide with a 401 wide frame gives x = 759. A frame wider
  // than the desktop would give a negative x, which becomes 0.
  return {std::max(0, (desktop.width() - outer.width()) / 2), std::max(0, (desktop.height() - outer.height()) / 2)};
}

TEST(Placement, FirstShowCentresTheOuterFrameOnTheDesktop) {
  CountingForm a("FormA", 393, 536);
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  const QWidget& window = *tk::testing::Window(a.form);
  EXPECT_EQ(window.size(), QSize(393, 536)) << "the client area";
  EXPECT_EQ(window.frameGeometry().topLeft(), CentreFor(window));
  // Without side borders, centring the client area would give the same x and the check above could
  // not tell them apart.
  EXPECT_GT(window.frameGeometry().width(), window.width()) << "the frame is part of the outer size";
}

TEST(Placement, AFormLargerThanTheDesktopStaysAtItsTopLeft) {
  const QSize desktop = QGuiApplication::primaryScreen()->geometry().size();
  // Plain centring would put this one at -50 or less on both axes.
  CountingForm big("FormBig", desktop.width() + 100, desktop.height() + 100);
  ASSERT_TRUE(tk_test::ShowActive(big.form));
  EXPECT_EQ(tk::testing::Window(big.form)->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST(Placement, AFormShownAgainComesUpWhereTheUserLeftIt) {
  CountingForm a("FormA");
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  QWidget& window = *tk::testing::Window(a.form);
  window.move(37, 41);
  Settle();
  a.form.Hide();
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(37, 41));
}

// A late report of an earlier place, come in after the form was hidden, left
// Qt believing it: shown again, the form stands where it was hidden.
TEST(Placement, AFormShownAgainStandsWhereItStoodThoughALateReportSaidOtherwise) {
  CountingForm a("FormA");
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  QWidget& window = *tk::testing::Window(a.form);
  const QPoint stood = window.geometry().topLeft();
  a.form.Hide();
  // Moves the hidden window 9 pixels up, standing in for the late report.
  window.setGeometry(QRect(stood - QPoint(0, 9), window.size()));
  Settle();
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  EXPECT_EQ(window.geometry().topLeft(), stood);
}

TEST(Placement, CentreOnDesktopCentresTheNextShowAndAnOpenFormAtOnce) {
  CountingForm a("FormA");
  CountingForm b("FormB");
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  QWidget& window = *tk::testing::Window(a.form);
  window.move(37, 41);
  a.form.Hide();
  a.form.CentreOnDesktop();
  ASSERT_TRUE(tk_test::ShowActive(a.form));
  EXPECT_EQ(window.frameGeometry().topLeft(), CentreFor(window)) << "hidden, then shown";

  window.move(37, 41);
  ASSERT_TRUE(tk_test::ShowActive(b.form));
  // Two shows of the first form make two activations, so a third can only come from the centring
  // call.
  ASSERT_EQ(a.activations, 2);
  a.form.CentreOnDesktop();
  EXPECT_EQ(a.activations, 3) << "brought to the front as the active window";
  EXPECT_TRUE(tk_test::WaitUntilActive(&window));
  Settle();
  EXPECT_EQ(window.frameGeometry().topLeft(), CentreFor(window)) << "open, moved back at once";
  // Counted again after settling, to catch a second activation that arrives late.
  EXPECT_EQ(a.activations, 3);
}

}  // namespace
