// The frames of the fields are copied from the ones drawn before: each must
// look as the style draws it, in every state a field shows, and a field's
// change of state must show at once.

#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/testing/widgets.h"

namespace {

using tk_test::CountingForm;

// The largest difference of one colour channel between two pictures of one size.
// A copy blends its edges once more than a drawing does: a channel may round
// off by a step or two, which no eye sees; a frame out of place or of another
// state differs by far more.
constexpr int kRoundingSteps = 2;

int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

QImage Picture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

class FieldFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    // The same field as the style itself draws it, every time.
    ASSERT_NE(plain, nullptr);
    drawn->setStyle(plain.get());
    ASSERT_EQ(drawn->style(), plain.get());
    ASSERT_TRUE(tk_test::ShowActive(form.form));
    // The window gives the first of them the focus.
    copied->clearFocus();
    drawn->clearFocus();
  }

  // Both fields in the state, each pictured twice: drawn and copied.
  void ExpectSameIn(const char* state) {
    for (int time = 0; time < 2; ++time) {
      const QImage expected = Picture(drawn);
      const QImage shown = Picture(copied);
      ASSERT_EQ(expected.size(), shown.size()) << state;
      EXPECT_LE(LargestDifference(expected, shown), kRoundingSteps) << state << ", picture " << time + 1;
    }
  }

  CountingForm form{"FormFields", 300, 200};
  tk::Edit copiedField{form.form, "Edit1", 8, 8, 120, 24};
  tk::Edit drawnField{form.form, "Edit2", 8, 48, 120, 24};
  QWidget* const copied = tk::testing::Widget(copiedField);
  QWidget* const drawn = tk::testing::Widget(drawnField);
  // Qt's own style where there is no platform to choose one, as here.
  std::unique_ptr<QStyle> plain{QStyleFactory::create(QStringLiteral("fusion"))};
};

TEST_F(FieldFrames, LookAsTheStyleDrawsThemInEveryState) {
  ExpectSameIn("without the focus");

  copied->setFocus();
  ASSERT_TRUE(copied->hasFocus());
  const QImage focused = Picture(copied);
  drawn->setFocus();
  ASSERT_TRUE(drawn->hasFocus());
  const QImage drawnFocused = Picture(drawn);
  EXPECT_LE(LargestDifference(drawnFocused, focused), kRoundingSteps) << "with the focus";

  copied->clearFocus();
  drawn->clearFocus();
  EXPECT_NE(Picture(copied), focused) << "the focus's frame stayed after the focus went";
  ExpectSameIn("the focus gone again");

  copiedField.SetEnabled(false);
  drawnField.SetEnabled(false);
  ExpectSameIn("disabled");
  copiedField.SetEnabled(true);
  drawnField.SetEnabled(true);

  qobject_cast<QLineEdit*>(copied)->setReadOnly(true);
  qobject_cast<QLineEdit*>(drawn)->setReadOnly(true);
  ExpectSameIn("read-only");
}

TEST_F(FieldFrames, FollowTheFieldsSize) {
  // Each differs from the one before in one measure only.
  for (const QSize size : {QSize(70, 24), QSize(70, 30), QSize(121, 30)}) {
    copied->resize(size);
    drawn->resize(size);
    ExpectSameIn(qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
  }
}

}  // namespace
