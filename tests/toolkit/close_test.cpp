/*
 * Tests what closing a form does, by Close and by the window's own close. A form other than the
 * main one is only hidden and can be shown again, while closing the main form also ends the
 * message loop. A close handler that throws keeps its form on screen and its error appears in a
 * box. The fixture's order of construction matters, because it decides which form is the main one.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <stdexcept>

#include "form_fixture.h"
#include "toolkit/messages.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace {

using tk_test::CountingForm;

// The first form the test program holds is its main form.
class Closing : public ::testing::Test {
 protected:
  // The tests rest on this, so a form created earlier and still held stops them here and not in a
  // puzzling later check.
  void SetUp() override { ASSERT_EQ(tk::Application::Instance().MainForm(), &main.form); }

  CountingForm main{"FormMain"};
  CountingForm other{"FormOther"};
  int mainCloses = 0;
  int otherCloses = 0;
};

TEST_F(Closing, AnotherFormIsHiddenByCloseAndByItsCloseBox) {
  other.form.OnClose = [this] { ++otherCloses; };
  other.form.Show();
  other.form.Close();
  EXPECT_EQ(otherCloses, 1);
  EXPECT_FALSE(other.form.Visible());

  other.form.Show();
  tk_test::Settle();
  // QWidget::close returns false when the close event was not accepted, although the form is
  // hidden all the same.
  EXPECT_FALSE(tk::testing::Window(other.form)->close()) << "the window stays in existence";
  EXPECT_EQ(otherCloses, 2);
  EXPECT_FALSE(other.form.Visible());
  other.form.Show();
  // One run for each of the three calls of Show.
  EXPECT_EQ(other.activations, 3) << "the same window comes up again";
}

TEST_F(Closing, TheMainFormsCloseEndsTheMessageLoop) {
  main.form.OnClose = [this] { ++mainCloses; };
  other.form.OnClose = [this] { ++otherCloses; };
  // Runs inside the message loop, once Run has shown the main form.
  QTimer::singleShot(0, [this] {
    other.form.Show();
    other.form.Close();
    EXPECT_TRUE(main.form.Visible()) << "only the main form ends the loop";
    // This is what makes Run return; without it the test would stay in the message loop.
    tk::testing::Window(main.form)->close();
  });
  EXPECT_EQ(tk::Application::Instance().Run(), 0);
  EXPECT_EQ(main.activations, 1) << "Run shows the main form";
  EXPECT_EQ(mainCloses, 1);
  EXPECT_EQ(otherCloses, 1);
}

TEST_F(Closing, TheMainFormClosedOutsideTheMessageLoopLeavesLaterDialogsWorking) {
  main.form.Show();
  // No message loop is running that this could end. The test checks that the close leaves nothing
  // behind to stop a later box from coming up.
  main.form.Close();
  EXPECT_FALSE(main.form.Visible());
  tk_test::OnNextModal closer([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  tk::testing::RecordBoxes(false);
  tk::ShowMessage("still modal");
  tk::testing::RecordBoxes(true);
  EXPECT_TRUE(closer.Acted()) << "the box came up";
}

TEST_F(Closing, ACloseHandlerThatFailsLeavesTheFormShown) {
  other.form.OnClose = [] { throw std::runtime_error("Disk full"); };
  other.form.Show();
  other.form.Close();
  EXPECT_TRUE(other.form.Visible());
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The thrown text has no full stop; the box shows it with one.
  EXPECT_EQ(boxes[0].text, "Disk full.");
}

}  // namespace
