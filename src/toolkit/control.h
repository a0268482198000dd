#pragma once

#include <string>

class QWidget;

namespace tk {

class Form;

// What every control on a form has: a designer name (its objectName), a
// place and size in logical pixels within the form's client area, visibility,
// enabled state, focus, font and an accessible name.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The Qt widget, for the toolkit itself and for tests.
  QWidget* Widget() const { return widget_; }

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
  Control(Form& owner, QWidget* widget, const char* name, int left, int top, int width, int height);

  Form& owner_;
  QWidget* widget_;
};

}  // namespace tk
