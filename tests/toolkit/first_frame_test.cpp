/*
 * Checks that a handler given to AfterFirstFrame runs once, and not before the shown form has been
 * painted. An event filter on the form's window counts paint events, and the handler notes that
 * count as it runs, which tells a test whether a paint came first. The handler runs from the event
 * loop, so the tests wait or settle before they look at the run count.
 */
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "form_fixture.h"
#include "toolkit/testing/widgets.h"

namespace {

using tk_test::CountingForm;

// Counts the paint events a window gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject* window) { window->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class AfterFirstFrame : public ::testing::Test {
 protected:
  void Arm() {
    shown.form.AfterFirstFrame([this] {
      ++runs;
      paintsBeforeRun = counter.paints;
    });
  }

  CountingForm shown{"FormFrame"};
  // Declared after the form, because it is built from the form's window.
  PaintCounter counter{tk::testing::Window(shown.form)};
  int runs = 0;
  int paintsBeforeRun = 0;
};

TEST_F(AfterFirstFrame, RunsOnceAfterTheShownFormIsPainted) {
  Arm();
  tk_test::Settle();
  EXPECT_EQ(runs, 0) << "a hidden form has no frame";
  shown.form.Show();
  EXPECT_EQ(runs, 0) << "Show does not wait for it";
  ASSERT_TRUE(tk_test::WaitFor([this] { return runs == 1; }, "the handler after the first frame"));
  EXPECT_GT(paintsBeforeRun, 0);
  shown.form.Hide();
  shown.form.Show();
  tk_test::Settle();
  EXPECT_EQ(runs, 1) << "only once";
}

TEST_F(AfterFirstFrame, AFormHiddenBeforeThePassAfterItsFrameWaitsForTheNextFrame) {
  shown.form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tk::testing::Window(shown.form)));
  tk_test::Settle();
  // A frame painted now, the form hidden before the loop's next pass.
  Arm();
  // Taken after Arm, so the check below proves that a paint came while the handler was waiting.
  const int paints = counter.paints;
  tk::testing::Window(shown.form)->repaint();
  ASSERT_GT(counter.paints, paints);
  shown.form.Hide();
  tk_test::Settle();
  EXPECT_EQ(runs, 0);
  shown.form.Show();
  ASSERT_TRUE(tk_test::WaitFor([this] { return runs == 1; }, "the handler after the frame shown"));
}

}  // namespace
