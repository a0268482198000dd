/*
 * Tests the toolkit's controls through the real widgets under them. The fixture shows one active
 * form with a set of controls, and counts the runs of the up-down's and the button's OnClick
 * handlers in `stepped` and `clicked`. The tests send mouse and key events with Qt Test or call
 * the toolkit's setters, then compare the toolkit's answers with the state of the Qt widgets. The
 * form's own frame is tested on a separate form that is never shown.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QFontInfo>
#include <QLabel>
#include <QKeySequence>
#include <QPushButton>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using tk_test::CountingForm;

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    upDown.OnClick = [this] { ++stepped; };
    button.OnClick = [this] { ++clicked; };
    // Keyboard focus exists only in an active window, so a form that does not become active ends
    // the test here.
    ASSERT_TRUE(tk_test::ShowActive(form.form));
  }

  // Declared before the controls because they are built on it; members are destroyed in reverse
  // order, so the controls go first.
  CountingForm form{"FormControls", 400, 300};
  tk::Edit first{form.form, "Edit1", 8, 8, 60, 24};
  // The last two numbers are the range, 1 to 3, and the position starts at 1.
  tk::UpDown upDown{form.form, "UpDown1", 72, 8, 16, 24, 1, 3};
  tk::Edit second{form.form, "Edit2", 96, 8, 60, 24};
  tk::Button button{form.form, "Button1", 8, 40, 80, 25, "Nowy"};
  tk::CheckBox check{form.form, "CheckBox1", 8, 72, 120, 25, tk::Ansi("Zapis stanu gry")};
  // Left out of the tab order on purpose, to show that Tab passes it by.
  tk::Edit notListed{form.form, "Edit3", 8, 104, 60, 24};
  int stepped = 0;
  int clicked = 0;
};

TEST_F(Controls, UpDownStepsWithinItsRangeAndRunsOnClickOnlyOnAChange) {
  ASSERT_EQ(tk::testing::UpArrow(upDown)->objectName(), QStringLiteral("UpDown1Up"));
  ASSERT_EQ(tk::testing::DownArrow(upDown)->objectName(), QStringLiteral("UpDown1Down"));
  // One row a click, in order: the arrow, the position after it, and the total of handler runs so
  // far. From 1 the positions go 1, 2, 3, 3, 2, and the total grows only on the three clicks that
  // move it.
  const struct {
    QAbstractButton* arrow;
    int position, runs;
  } clicks[] = {
      {tk::testing::DownArrow(upDown), 1, 0},  // at the minimum: no wrap, no handler
      {tk::testing::UpArrow(upDown), 2, 1},   {tk::testing::UpArrow(upDown), 3, 2},
      {tk::testing::UpArrow(upDown), 3, 2},  // at the maximum
      {tk::testing::DownArrow(upDown), 2, 3},
  };
  for (const auto& c : clicks) {
    QTest::mouseClick(c.arrow, Qt::LeftButton);
    EXPECT_EQ(upDown.Position(), c.position);
    EXPECT_EQ(stepped, c.runs);
  }
  // Values outside the range are brought to its nearest end: 99 gives 3 and -5 gives 1.
  upDown.SetPosition(99);
  EXPECT_EQ(upDown.Position(), 3);
  upDown.SetPosition(-5);
  EXPECT_EQ(upDown.Position(), 1);
  EXPECT_EQ(stepped, 3) << "the program's own setting runs no handler";
}

TEST_F(Controls, AnUpDownArrowHeldDownKeepsStepping) {
  // The wide range keeps the held arrow from reaching the maximum. Starting at 1, a position above
  // 2 needs at least two steps: the press gives one, and repeating must give the rest.
  tk::UpDown wide(form.form, "UpDown2", 300, 8, 16, 24, 1, 9999);
  QTest::mousePress(tk::testing::UpArrow(wide), Qt::LeftButton);
  EXPECT_TRUE(tk_test::WaitFor([&] { return wide.Position() > 2; }, "the held arrow to step more than once"));
  QTest::mouseRelease(tk::testing::UpArrow(wide), Qt::LeftButton);
}

TEST_F(Controls, TabVisitsTheOrderGivenAndPassesTheUpDownAndTheControlsLeftOut) {
  form.form.SetTabOrder({&first, &second, &button, &check});
  first.SetFocus();
  ASSERT_TRUE(first.Focused());
  // The last entry is the first field again: Tab on the check box wraps round to the start,
  // without a stop at Edit3.
  const tk::Control* expected[] = {&second, &button, &check, &first};
  for (const tk::Control* control : expected) {
    // The key goes to whichever widget has the focus now, so each step starts where the one before
    // it ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tk::testing::Widget(*control))
        << tk::testing::Widget(*control)->objectName().toStdString();
  }
  // The loop left the focus on the first field, so going back wraps to the last control in the
  // order.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(check.Focused()) << "Shift+Tab goes back";
  // With the button hidden, two Tabs lead from the first field over the second to the check box.
  button.SetVisible(false);
  first.SetFocus();
  QTest::keyClick(tk::testing::Widget(first), Qt::Key_Tab);
  QTest::keyClick(tk::testing::Widget(second), Qt::Key_Tab);
  EXPECT_TRUE(check.Focused()) << "a hidden control is passed by";
  EXPECT_FALSE(tk::testing::Widget(upDown)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(tk::testing::UpArrow(upDown)->focusPolicy() & Qt::TabFocus);
}

// Enter clicks the focused button as Space does; Esc, Enter with a modifier
// held and Enter in a field press no button.
TEST_F(Controls, EnterClicksOnlyTheFocusedButtonAndEscNone) {
  button.SetFocus();
  ASSERT_TRUE(button.Focused());
  QTest::keyClick(tk::testing::Widget(button), Qt::Key_Escape);
  QTest::keyClick(tk::testing::Widget(button), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(tk::testing::Widget(button), Qt::Key_Return, Qt::AltModifier);
  // Sent straight to the field while the button keeps the focus, so a default button answering
  // Enter would show up in the count.
  QTest::keyClick(tk::testing::Widget(first), Qt::Key_Return);
  QTest::keyClick(tk::testing::Widget(first), Qt::Key_Enter, Qt::KeypadModifier);
  // Handles queued events before counting, so that a click posted for later would not be missed.
  tk_test::Settle();
  EXPECT_EQ(clicked, 0);
  QTest::keyClick(tk::testing::Widget(button), Qt::Key_Return);
  EXPECT_EQ(clicked, 1);
  // The keypad's Enter carries KeypadModifier, which must not count as a modifier held.
  QTest::keyClick(tk::testing::Widget(button), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicked, 2);
  // Held down, Enter clicks once, as Space does.
  QTest::keyPress(tk::testing::Widget(button), Qt::Key_Return);
  // The last argument marks the event as an auto-repeat. Press, repeat and release together add
  // one click, from 2 to 3.
  QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QApplication::sendEvent(tk::testing::Widget(button), &repeated);
  QTest::keyRelease(tk::testing::Widget(button), Qt::Key_Return);
  EXPECT_EQ(clicked, 3);
  QTest::keyClick(tk::testing::Widget(button), Qt::Key_Space);
  QTest::mouseClick(tk::testing::Widget(button), Qt::LeftButton);
  EXPECT_EQ(clicked, 5);
}

TEST_F(Controls, AnAmpersandInACaptionShowsAsWrittenAndMakesNoShortcut) {
  tk::testing::Widget(button)->resize(200, 25);
  button.SetCaption("Rock & Roll &Idz");
  EXPECT_EQ(button.Caption(), "Rock & Roll &Idz");
  // Qt reads a single "&" as the mark of a shortcut letter and draws "&&" as one "&". The widget's
  // text must therefore be the caption with each "&" doubled, and turning the pairs back gives the
  // caption.
  const QString shown = static_cast<QPushButton*>(tk::testing::Widget(button))->text();
  EXPECT_TRUE(QKeySequence::mnemonic(shown).isEmpty()) << shown.toStdString();
  EXPECT_EQ(QString(shown).replace(QStringLiteral("&&"), QStringLiteral("&")), QStringLiteral("Rock & Roll &Idz"));
}

TEST_F(Controls, ButtonCaptionTopAndVisibilityAreTheProgramsToSet) {
  button.SetCaption(tk::Ansi("Otwórz"));
  button.SetTop(208);
  button.SetVisible(false);
  EXPECT_EQ(static_cast<QPushButton*>(tk::testing::Widget(button))->text(), QStringLiteral("Otwórz"));
  EXPECT_EQ(button.Caption(), tk::Ansi("Otwórz"));
  // The button was built at 8, 40 with size 80 by 25; SetTop changes the 40 to 208 and nothing
  // else.
  EXPECT_EQ(tk::testing::Widget(button)->geometry(), QRect(8, 208, 80, 25));
  EXPECT_FALSE(button.Visible());
  form.form.Hide();
  button.SetVisible(true);
  EXPECT_TRUE(button.Visible()) << "its own flag, while the form is hidden";
  // Qt counts a widget as visible only while its window is shown too, so this differs from the
  // flag above.
  EXPECT_FALSE(tk::testing::Widget(button)->isVisible());
}

TEST_F(Controls, CheckBoxIsTickedByTheUserOrTheProgram) {
  QTest::mouseClick(tk::testing::Widget(check), Qt::LeftButton);
  EXPECT_TRUE(check.Checked());
  check.SetChecked(false);
  EXPECT_FALSE(check.Checked());
}

struct LabelCase {
  const char* name;
  tk::Alignment alignment;
  Qt::Alignment horizontal;
  // As a friend defined inside the struct it is found by argument-dependent lookup, so a failure
  // prints the row's name.
  friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class ALabel : public Controls, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ALabel, IsFixedPlainAndCentredVertically) {
  // The tags in the caption would be drawn as bold type if the label guessed the format, so they
  // show that the text is taken as plain.
  tk::Label label(form.form, "Label1", 400, 160, 137, 25, tk::Ansi("<b>Warunki</b> / nr zdarzeń"),
                  GetParam().alignment);
  const auto& shown = *static_cast<QLabel*>(tk::testing::Widget(label));
  EXPECT_EQ(shown.alignment(), GetParam().horizontal | Qt::AlignVCenter);
  EXPECT_EQ(shown.textFormat(), Qt::PlainText);
  EXPECT_FALSE(shown.wordWrap());
  EXPECT_EQ(label.Caption(), tk::Ansi("<b>Warunki</b> / nr zdarzeń"));
  EXPECT_EQ(tk::testing::Widget(label)->size(), QSize(137, 25));
}

INSTANTIATE_TEST_SUITE_P(Controls, ALabel,
                         ::testing::Values(LabelCase{"Left", tk::Alignment::Left, Qt::AlignLeft},
                                           LabelCase{"Centre", tk::Alignment::Centre, Qt::AlignHCenter},
                                           LabelCase{"Right", tk::Alignment::Right, Qt::AlignRight}),
                         tk_test::RowName());

TEST_F(Controls, NamesFontsAndAccessibleNames) {
  EXPECT_EQ(tk::testing::Window(form.form)->findChild<QWidget*>(QStringLiteral("Edit2")), tk::testing::Widget(second));
  EXPECT_EQ(tk::testing::Window(form.form)->objectName(), QStringLiteral("FormControls"));
  button.SetFont("MS Sans Serif", 13);
  // Set after the button's own font, to show that the form's font does not replace it: the button
  // stays at 13 pixels while the field takes 11.
  form.form.SetFont("MS Sans Serif", 11);
  // QFontInfo tells of the font really used, not the one asked for, so the family shows what
  // stands in for "MS Sans Serif".
  const QFontInfo buttonFont(tk::testing::Widget(button)->font());
  EXPECT_EQ(buttonFont.family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(buttonFont.pixelSize(), 13);
  EXPECT_EQ(QFontInfo(tk::testing::Widget(first)->font()).pixelSize(), 11)
      << "a control without its own font takes the form's";
  second.SetAccessibleName(tk::Ansi("Nr zdarzenia:"));
  EXPECT_EQ(tk::testing::Widget(second)->accessibleName(), QStringLiteral("Nr zdarzenia:"));
}

TEST(FormFrame, IsFixedWithMinimiseAndCloseButNoMaximise) {
  tk::Form form("FormFrame", 697, 536);
  const Qt::WindowFlags flags = tk::testing::Window(form)->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(tk::testing::Window(form)->minimumSize(), QSize(697, 536));
  EXPECT_EQ(tk::testing::Window(form)->maximumSize(), QSize(697, 536));
  EXPECT_FALSE(form.Visible()) << "hidden when created";
  EXPECT_EQ(form.Caption(), "FormFrame");
}

}  // namespace
