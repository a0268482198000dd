#pragma once

// The controls the windows are built from. Texts are Windows-1250 bytes.
// Every handler runs through the toolkit's dispatch.

#include <functional>
#include <string>

#include "toolkit/context_menu.h"
#include "toolkit/control.h"
#include "toolkit/text_range.h"

namespace tk {

// Windows key code of Enter, as OnKeyDown reports it.
inline constexpr int kKeyEnter = 13;

// A multi-line text box with word wrap.
class Memo : public Control {
 public:
  Memo(Form& owner, const char* name, int left, int top, int width, int height);

  // Line breaks in the text are "\r\n".
  std::string Text() const;
  // A text longer than 64 KiB is held whole and shown by its first 64 KiB
  // and a line saying so; the box is read-only while it holds one.
  void SetText(const std::string& ansi);
  void SetReadOnly(bool readOnly);
  // false: Enter inserts nothing and a pasted or dropped line break becomes a blank.
  void SetWantReturns(bool wantReturns);
  void SetVerticalScrollBar(bool on);
  bool HasVerticalScrollBar() const;
  // The lines in which the box shows its text, wrapped at its current width;
  // a last empty line after a final line break is not counted.
  int DisplayedLineCount() const;
  void ScrollToTop();

  // The finder runs over each paragraph (the text between two line breaks)
  // whenever it changes, and its ranges, within the paragraph, are
  // underlined; an empty finder underlines nothing.
  void SetMisspellingFinder(MisspellingFinder finder);
  // Runs the finder over the whole text again, as after a change of what it finds.
  void FindMisspellingsAgain();
  void AddContextMenuExtender(ContextMenuExtender extender);
  // Replaces the range of Text() as typing over it would: one step to undo,
  // and only what typing may put into the box goes in.
  void ReplaceAsTyped(TextRange range, const std::string& ansi);
  // After every change of the text, the user's or the program's.
  std::function<void()> OnChange;
};

// A single-line field.
class Edit : public Control {
 public:
  Edit(Form& owner, const char* name, int left, int top, int width, int height);
  Edit(Form& owner, const Place& place) : Edit(owner, place.name, place.left, place.top, place.width, place.height) {}

  std::string Text() const;
  // A text set here shows in full, whatever the typing limit; one longer
  // than 64 KiB is held whole, shown by its first 1024 characters and "…",
  // and cannot be changed while the field holds it.
  void SetText(const std::string& ansi);
  // At most this many characters can be typed or pasted; 0 = no limit.
  void SetMaxTyped(int characters);
  // Right-to-left reading order: takes effect only under a right-to-left locale.
  void SetRightToLeftReading(bool on);

  // The finder runs over the whole text whenever it changes, and its ranges
  // are underlined; an empty finder underlines nothing.
  void SetMisspellingFinder(MisspellingFinder finder);
  void FindMisspellingsAgain();
  void AddContextMenuExtender(ContextMenuExtender extender);
  // Replaces the range of Text() as typing over it would: one step to undo,
  // under the typing limit.
  void ReplaceAsTyped(TextRange range, const std::string& ansi);
  // Every key pressed while the field has the focus, before the field handles it;
  // Enter (Return or keypad Enter) is kKeyEnter whatever modifiers are held.
  std::function<void(int key)> OnKeyDown;
  // After every change of the text, the user's or the program's.
  std::function<void()> OnChange;
};

// A push button; never a default button: Esc presses none, and Enter only
// the button that has the focus, as Space does.
class Button : public Control {
 public:
  Button(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption);

  std::string Caption() const;
  // Wider than the button, it shows cut at its end with "…" and whole as the
  // tooltip and the accessible description (their first 1024 characters).
  void SetCaption(const std::string& ansi);
  std::function<void()> OnClick;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption);

  bool Checked() const;
  void SetChecked(bool checked);
  // After every change of the tick, the user's or the program's.
  std::function<void()> OnChange;
};

// A pair of arrows, one above the other, stepping a position by 1 within
// [min, max] without wrapping. Not a tab stop. OnClick runs only when an
// arrow changed the position. The arrows' objectNames are the control's
// name followed by "Up" and "Down".
class UpDown : public Control {
 public:
  UpDown(Form& owner, const char* name, int left, int top, int width, int height, int min, int max);

  int Position() const;
  void SetPosition(int position);  // kept within [min, max]; runs no handler
  std::function<void()> OnClick;
};

enum class Alignment { Left, Centre, Right };

// Static text of a fixed size, centred vertically.
class Label : public Control {
 public:
  Label(Form& owner, const char* name, int left, int top, int width, int height, const std::string& caption,
        Alignment alignment);

  std::string Caption() const;
  void SetCaption(const std::string& ansi);
};

}  // namespace tk
