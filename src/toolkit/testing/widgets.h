#pragma once

// The widgets behind the toolkit's forms and controls, for tests that drive
// them as a user does (Qt Test's clicks and keys) and look at what they show.
// Part of the test-only library.

#include <string>
#include <vector>

class QAbstractButton;
class QWidget;

namespace tk {
class Control;
class Form;
class ListView;
class UpDown;
struct TextMark;
}  // namespace tk

namespace tk::testing {

QWidget* Widget(const Control& control);
QWidget* Window(const Form& form);
// The up-down's arrows, whose objectNames are its own followed by "Up" and "Down".
QAbstractButton* UpArrow(const UpDown& upDown);
QAbstractButton* DownArrow(const UpDown& upDown);
// A list's cell as the list shows it: its text (Windows-1250) and its marks.
std::string ListText(const ListView& list, int row, int column);
std::vector<TextMark> ListMarks(const ListView& list, int row, int column);

}  // namespace tk::testing
