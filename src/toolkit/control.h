#pragma once

#include <memory>
#include <string>

namespace tk {

class Form;

namespace detail {
// The window system's widget behind a control: only the toolkit's
// implementation and its test library know what it is.
class Native;
}  // namespace detail

// A control's designer name and its place and size on the form, as a
// layout table gives them.
struct Place {
  const char* name;
  int left, top, width, height;
};

// What every control on a form has: a designer name (its objectName), a
// place and size in logical pixels within the form's client area, visibility,
// enabled state, focus, font and an accessible name.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The widget behind the control, opaque outside the toolkit's implementation.
  detail::Native& Handle() const { return *native_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetTop(int top);

  // The control's own visible flag, whether or not its form is shown.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Focused() const;
  void SetFocus();
  void SetTabStop(bool tabStop);

  // "MS Sans Serif" is shown in Liberation Sans; the height is in pixels.
  void SetFont(const std::string& family, int pixelHeight);
  void SetAccessibleName(const std::string& ansi);

 protected:
  // Takes the widget over; it goes with the control.
  Control(Form& owner, detail::Native* native, const char* name, int left, int top, int width, int height);

  Form& owner_;

 private:
  std::unique_ptr<detail::Native> native_;
};

}  // namespace tk
