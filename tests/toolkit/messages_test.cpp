/*
 * Checks the texts, titles and boxes by which the toolkit tells the user something. Parameter
 * tables cover the pure text rules: the final stop and the title made from a program's path. The
 * Dispatch tests and one button test read boxes from a record instead of the screen. The remaining
 * tests turn the recording off before a box is opened, so a real one comes up, and set an
 * OnNextModal beforehand to inspect and close it. Their fixtures turn the recording on again in
 * TearDown.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/error_text.h"
#include "toolkit/messages.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace {

using tk::testing::ShownBox;
using tk_test::CountingForm;
using tk_test::RowName;
using tk_test::Settle;

struct StopCase {
  const char* name;
  // The message as given and as it must be shown; equal where no stop is to be added.
  std::string message, shown;
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class TheFinalStop : public ::testing::TestWithParam<StopCase> {};

// The rule compares character codes and knows nothing of punctuation. The comma (0x2C), the dash
// (0x2D) and the stop itself (0x2E) get no stop, while the slash (0x2F) and the letters do. An
// empty message has no last character and stays empty.
TEST_P(TheFinalStop, IsAddedWhenTheLastCharacterCodeIsAboveTheStop) {
  EXPECT_EQ(tk::WithFinalStop(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, TheFinalStop,
                         ::testing::Values(StopCase{"FileNotFound", "File not found", "File not found."},
                                           StopCase{"IoError", "I/O error 32", "I/O error 32."},
                                           StopCase{"ConversionError", "'12a' is not a valid integer value",
                                                    "'12a' is not a valid integer value."},
                                           StopCase{"EndsInAStop", "Already ends.", "Already ends."},
                                           StopCase{"EndsInABlank", "ends in a blank ", "ends in a blank "},
                                           StopCase{"EndsInADash", "ends in a dash-", "ends in a dash-"},
                                           StopCase{"EndsInAComma", "ends in a comma,", "ends in a comma,"},
                                           StopCase{"EndsInAQuote", "ends in a quote '", "ends in a quote '"},
                                           // '/' is the first code above '.'.
                                           StopCase{"EndsInASlash", "ends in a slash/", "ends in a slash/."},
                                           StopCase{"EndsInABracket", "ends in a bracket)", "ends in a bracket)"},
                                           StopCase{"EndsInAPolishLetter",
                                                    "B\xB3\xB9"
                                                    "d",
                                                    "B\xB3\xB9"
                                                    "d."},
                                           // A byte above 0x7F compares as unsigned.
                                           StopCase{"EndsInAHighByte", "ko\xF1", "ko\xF1."}, StopCase{"Empty", "", ""}),
                         RowName());

struct TitleCase {
  const char* name;
  const char* path;
  const char* title;
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

class TheApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

// The folders go first, so the stop in "./" does not cut the name, and "Talevorn.tar.gz" ends at
// its first stop. The first letter keeps the case it has and the rest become small: "MyGame" gives
// "Mygame", but "talevorn" stays "talevorn".
TEST_P(TheApplicationTitle, IsTheFileNameCutAtItsFirstStopInCapitalisedLowerCase) {
  EXPECT_EQ(tk::ApplicationTitleFor(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Paths, TheApplicationTitle,
                         ::testing::Values(TitleCase{"CapitalsAndExtension", "PROGRAM.EXE", "Program"},
                                           TitleCase{"InAFolder", "C:/GRY/TALEVORN.EXE", "Talevorn"},
                                           TitleCase{"LowerCaseWithoutExtension", "/usr/bin/talevorn", "talevorn"},
                                           TitleCase{"TwoExtensions", "./Talevorn.tar.gz", "Talevorn"},
                                           TitleCase{"MixedCase", "/opt/x/MyGame", "Mygame"},
                                           TitleCase{"OneLetter", "A", "A"}),
                         RowName());

TEST(Dispatch, AFailureGoesToTheErrorDisplayAndTheHandlerEndsThere) {
  int steps = 0;
  // The count goes up before the throw, so this handler adds one and the last one another. A sum
  // of 2 shows that both ran and that no exception left Dispatch.
  tk::Dispatch([&] {
    ++steps;
    throw std::runtime_error("File not found");
  });
  // An int carries no message, so the test asks only that the box has some text.
  tk::Dispatch([] { throw 42; });
  tk::Dispatch([&] { ++steps; });
  EXPECT_EQ(steps, 2);
  const std::string title = tk::Application::Instance().Title();
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].kind, ShownBox::Kind::Error);
  EXPECT_EQ(boxes[0].caption, title);
  EXPECT_EQ(boxes[0].text, "File not found.");
  EXPECT_EQ(boxes[1].kind, ShownBox::Kind::Error);
  EXPECT_FALSE(boxes[1].text.empty());
}

TEST(Dispatch, TheMessageDialogIsRecordedAsItStands) {
  // The literal is split before the "d" because a hex escape takes in every hex digit that follows
  // it; unsplit, the "d" would become part of the escape.
  tk::ShowMessage("B\xB3\xB9" "d w pliku");
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, ShownBox::Kind::Message);
  EXPECT_EQ(boxes[0].caption, tk::Application::Instance().Title());
  EXPECT_EQ(boxes[0].text, "B\xB3\xB9" "d w pliku") << "no final stop of its own";
}

// A form whose button fails, and a second button that shows the form still works.
class FailingButton : public ::testing::Test {
 protected:
  void SetUp() override {
    failing.OnClick = [] { throw std::runtime_error("Invalid numeric input"); };
    working.OnClick = [this] { ++worked; };
    ASSERT_TRUE(tk_test::ShowActive(form.form));
  }
  // Some tests turn the recording off. Left off, it would let later tests open real boxes, which
  // wait for a user.
  void TearDown() override { tk::testing::RecordBoxes(true); }

  CountingForm form{"FormFailing"};
  tk::Button failing{form.form, "Button1", 8, 8, 100, 25, "Fails"};
  tk::Button working{form.form, "Button2", 8, 40, 100, 25, "Works"};
  int worked = 0;
};

TEST_F(FailingButton, TheFormGoesOnWorkingAfterTheErrorDisplay) {
  QTest::mouseClick(tk::testing::Widget(failing), Qt::LeftButton);
  QTest::mouseClick(tk::testing::Widget(working), Qt::LeftButton);
  EXPECT_EQ(worked, 1);
  EXPECT_TRUE(form.form.Visible());
  // The one activation comes from showing the form in SetUp; the failure must not add another.
  EXPECT_EQ(form.activations, 1);
  ASSERT_EQ(tk::testing::TakeShownBoxes().size(), 1u);
}

// Closes the box that comes up with a key, or Qt::Key_unknown for a click on
// its button, after noting what it shows.
struct BoxSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  // Stays false until the box is seen to be gone, so a box that never came up fails the test as
  // well.
  bool closed = false;
};

// The lambda keeps a reference to seen, which therefore has to outlive the returned object. The
// callers declare seen first for that reason.
std::unique_ptr<tk_test::OnNextModal> CloseNextBoxWith(Qt::Key key, BoxSeen& seen) {
  return std::make_unique<tk_test::OnNextModal>([key, &seen](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    // A failed assertion here leaves the lambda only, not the test; seen then keeps its defaults,
    // and the caller's check of closed fails.
    ASSERT_NE(box, nullptr);
    // Noted before the key or click, while the box is still up.
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = static_cast<int>(box->buttons().size());
    if (key == Qt::Key_unknown && !box->buttons().isEmpty())
      QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    else
      QTest::keyClick(box, key);
    // Asked directly after the input, without a pass of the event loop: the key or click itself
    // must close the box.
    seen.closed = !box->isVisible();
  });
}

TEST_F(FailingButton, TheRealErrorDisplayComesUpAndEnterClosesIt) {
  tk::testing::RecordBoxes(false);
  BoxSeen seen;
  // Set up before the click, because the box comes and goes within it and the lines after the
  // click already read what was seen.
  const auto closer = CloseNextBoxWith(Qt::Key_Return, seen);
  QTest::mouseClick(tk::testing::Widget(failing), Qt::LeftButton);
  EXPECT_TRUE(seen.closed);
  EXPECT_EQ(seen.title, QString::fromStdString(tk::Application::Instance().Title()));
  EXPECT_EQ(seen.text, QStringLiteral("Invalid numeric input."));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, 1);
  // The window system gives the input back to the form.
  QApplication::setActiveWindow(tk::testing::Window(form.form));
  Settle();
  QTest::mouseClick(tk::testing::Widget(working), Qt::LeftButton);
  EXPECT_EQ(worked, 1);
  // Still the single activation from SetUp, although the form's window has just been made active
  // again.
  EXPECT_EQ(form.activations, 1) << "the box closing is no activation";
}

struct ClosingKey {
  const char* name;
  Qt::Key key;  // Qt::Key_unknown: a click on its button
  friend void PrintTo(const ClosingKey& c, std::ostream* os) { *os << c.name; }
};

// The base fixture is a plain Test, so the parameter comes in through WithParamInterface. From the
// base it takes the form already on screen and the TearDown that turns recording on again.
class TheRealMessageDialog : public FailingButton, public ::testing::WithParamInterface<ClosingKey> {};

TEST_P(TheRealMessageDialog, Closes) {
  tk::testing::RecordBoxes(false);
  BoxSeen seen;
  const auto closer = CloseNextBoxWith(GetParam().key, seen);
  tk::ShowMessage(
      "B\xB3\xB9"
      "d w pliku");
  EXPECT_TRUE(seen.closed);
  // The box shows the program's 8-bit text as Unicode: the bytes B3 and B9 arrive as the Polish
  // letters of "Błąd".
  EXPECT_EQ(seen.text, QStringLiteral("Błąd w pliku"));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, 1);
  // With recording off, a box that was really shown must leave nothing in the record.
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(FailingButton, TheRealMessageDialog,
                         ::testing::Values(ClosingKey{"OnEnter", Qt::Key_Return}, ClosingKey{"OnEsc", Qt::Key_Escape},
                                           ClosingKey{"OnOK", Qt::Key_unknown}),
                         RowName());

// Where the frame's top-left corner stands when the window is centred on the
// desktop, frame included.
QPoint CentredFrameFor(const QWidget& window) {
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  const QSize outer = window.frameGeometry().size();
  // On a 1920 x 1080 desktop a frame of 300 x 150 stands at (810, 465) from the desktop's corner.
  // For a frame larger than the desktop the half difference is negative, and 0 keeps its top left
  // corner in view.
  return desktop.topLeft() + QPoint(std::max(0, (desktop.width() - outer.width()) / 2),
                                    std::max(0, (desktop.height() - outer.height()) / 2));
}

struct RealBox {
  const char* name;
  // A plain function pointer, which is enough because the lambdas in the table capture nothing.
  void (*show)();
  friend void PrintTo(const RealBox& c, std::ostream* os) { *os << c.name; }
};

class ARealBox : public ::testing::TestWithParam<RealBox> {
 protected:
  void TearDown() override { tk::testing::RecordBoxes(true); }
};

// With no form on screen Qt has no frame to go by and guesses one.
TEST_P(ARealBox, ComesUpCentredOnTheDesktopWithItsFrame) {
  tk::testing::RecordBoxes(false);
  QPoint at, centre;
  QSize frame, client;
  tk_test::OnNextModal closer([&](QWidget& shown) {
    // Measured while the box is up, since show returns only after the key below has closed it.
    at = shown.frameGeometry().topLeft();
    centre = CentredFrameFor(shown);
    frame = shown.frameGeometry().size();
    client = shown.size();
    QTest::keyClick(&shown, Qt::Key_Return);
  });
  GetParam().show();
  // Without a box both points would keep their default of (0, 0), and the comparison below would
  // pass for nothing.
  ASSERT_TRUE(closer.Acted());
  EXPECT_EQ(at, centre) << "frame " << frame.width() << "x" << frame.height();
  // Rules out an empty frame, with which a box centred by its client area alone would pass too.
  EXPECT_GT(frame.height(), client.height()) << "the frame is part of the outer size";
}

// A framing window manager's title bar holds the caption beside the window's
// icon and its buttons (openbox's take about 90 pixels): a box narrower than
// that has its caption cut, whatever its short message needs.
TEST_P(ARealBox, IsAtLeastAsWideAsItsCaptionNeeds) {
  tk::testing::RecordBoxes(false);
  int width = 0;
  QString caption;
  tk_test::OnNextModal closer([&](QWidget& shown) {
    width = shown.width();
    caption = shown.windowTitle();
    QTest::keyClick(&shown, Qt::Key_Return);
  });
  GetParam().show();
  ASSERT_TRUE(closer.Acted());
  // The font Qt has for the title bar class named here, made bold so that the caption is measured
  // at a generous width.
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(caption);
  // An empty caption would lower the limit to a bare 100 pixels and leave the caption untested.
  ASSERT_GT(captionWidth, 0);
  // The 100 pixels leave room for the icon and buttons: a caption of 60 pixels asks for a box at
  // least 160 wide.
  EXPECT_GE(width, captionWidth + 100) << "caption " << captionWidth;
}

// Each row enters through a different function, so both tests run for the message, the error and
// the question; Return must close all three.
INSTANTIATE_TEST_SUITE_P(RealBoxes, ARealBox,
                         ::testing::Values(RealBox{"TheMessageDialog",
                                                   [] {
                                                     tk::ShowMessage(
                                                         "B\xB3\xB9"
                                                         "d w pliku");
                                                   }},
                                           RealBox{"TheErrorDisplay", [] { tk::ShowErrorDisplay("File not found"); }},
                                           RealBox{"TheQuestion", [] { tk::AskQuestion("Tak?"); }}),
                         RowName());

}  // namespace
