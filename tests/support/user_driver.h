#pragma once

// The user at the keyboard and the mouse, for the GUI tests: each key and
// click goes to the real widget as Qt Test sends it, and what it caused is
// handled before the test goes on (Settle, in waiting.h).

#include <QString>
#include <Qt>

#include <string>

#include "waiting.h"

class QWidget;

namespace tk {
class Control;
class Form;
class UpDown;
}  // namespace tk

namespace tk_test {

// Typed one character at a time, as a keyboard with such keys sends it
// (QTest::keyClicks takes only ASCII).
void Type(QWidget* target, const QString& text);
// Into the control, or into the widget it passes its focus to; UTF-8 in.
void Type(const tk::Control& field, const std::string& utf8);
// Selects all of the field's text and types over it.
void Retype(const tk::Control& field, const std::string& utf8);
void PressKey(const tk::Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Through the clipboard and the paste keys.
void Paste(QWidget* target, const QString& text);
void Paste(const tk::Control& field, const QString& text);
// Whether the control is on screen, its form shown.
bool OnScreen(const tk::Control& control);
// A click on the control, which must be on screen, and what it caused.
void Click(const tk::Control& control);
void ClickUpArrow(const tk::UpDown& upDown);
void ClickDownArrow(const tk::UpDown& upDown);

// The form shown, then the window system's activation of it in and handled.
bool ShowActive(tk::Form& form);
// Waits until the form is the active window, then handles what that caused.
bool ActiveNow(const tk::Form& form);
// The form shown or, when it is, brought to the front; then ActiveNow.
bool BroughtForward(tk::Form& form);

}  // namespace tk_test
