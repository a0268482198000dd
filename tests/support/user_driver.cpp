/*
 * Carries out a test user's typing, pasting, clicking and window switching as Qt Test events on
 * real widgets. A toolkit control is first resolved to its widget: keys go to its focus proxy if
 * it has one, clicks to the widget itself or to an arrow. Clicks and activation end with Settle;
 * the key and paste functions do not call it.
 */
#include "user_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/testing/widgets.h"
#include "waiting.h"

namespace tk_test {
namespace {

// The widget that takes the keys: the control itself or the one it passes its focus to.
QWidget* KeyTarget(const tk::Control& control) {
  QWidget* widget = tk::testing::Widget(control);
  return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

void ClickOnScreen(QWidget* widget) {
  // The failure is not fatal: the click is left out and the test goes on.
  if (!widget->isVisible()) {
    ADD_FAILURE() << widget->objectName().toStdString() << " is not on screen to be clicked";
    return;
  }
  QTest::mouseClick(widget, Qt::LeftButton);
  Settle();
}

}  // namespace

void Type(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    // Characters from 0x20 to 0x7E get a key code; "ż" (U+017C) goes as Key_unknown and reaches
    // the field only by its text.
    const bool printable = c.unicode() >= 0x20 && c.unicode() < 0x7F;
    const Qt::Key key = printable ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
  }
}

void Type(const tk::Control& field, const std::string& utf8) { Type(KeyTarget(field), QString::fromStdString(utf8)); }

void Retype(const tk::Control& field, const std::string& utf8) {
  PressKey(field, Qt::Key_A, Qt::ControlModifier);
  // A separate Delete empties the field even when `utf8` is empty and nothing would be typed over
  // the selection.
  PressKey(field, Qt::Key_Delete);
  Type(field, utf8);
}

void PressKey(const tk::Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(KeyTarget(control), key, modifiers);
}

void Paste(QWidget* target, const QString& text) {
  // Replaces what the clipboard held and leaves the new text there.
  QApplication::clipboard()->setText(text);
  QTest::keySequence(target, QKeySequence::Paste);
}

void Paste(const tk::Control& field, const QString& text) { Paste(KeyTarget(field), text); }

bool OnScreen(const tk::Control& control) { return tk::testing::Widget(control)->isVisible(); }

void Click(const tk::Control& control) { ClickOnScreen(tk::testing::Widget(control)); }

void ClickUpArrow(const tk::UpDown& upDown) { ClickOnScreen(tk::testing::UpArrow(upDown)); }

void ClickDownArrow(const tk::UpDown& upDown) { ClickOnScreen(tk::testing::DownArrow(upDown)); }

bool ShowActive(tk::Form& form) {
  form.Show();
  return ActiveNow(form);
}

bool ActiveNow(const tk::Form& form) {
  // Settle runs only once the window is active, so that what the activation queued is handled too.
  if (!WaitUntilActive(tk::testing::Window(form))) return false;
  Settle();
  return true;
}

bool BroughtForward(tk::Form& form) {
  if (form.Visible()) {
    form.BringToFront();
  } else {
    form.Show();
  }
  return ActiveNow(form);
}

}  // namespace tk_test
