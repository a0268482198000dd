#pragma once

// A fixed-size top-level window: caption, show, hide, close, centre on the
// desktop, an activation handler and a close handler.
//
// Activation rule: OnActivate runs when this form becomes the program's
// active window and the form last active was another one (or none): when
// it is shown (at once, before Show returns) and when the user moves into it
// from another form of the program. Neither a modal dialog closing nor a
// return from another program runs it. Hiding a form makes the toolkit
// forget it as the last active one.
//
// Placement: centred on the desktop the first time it comes up, and after
// CentreOnDesktop; otherwise it comes up where it was.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace tk {

class Control;

namespace detail {
// The window system's window behind a form: only the toolkit's
// implementation and its test library know what it is.
class FormWindow;
}  // namespace detail

class Form {
 public:
  Form(const char* name, int clientWidth, int clientHeight);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The window behind the form, opaque outside the toolkit's implementation.
  detail::FormWindow& Handle() const;

  std::string Caption() const;
  // The window shows the first 1024 characters of a longer caption, and "…".
  void SetCaption(const std::string& ansi);
  void SetFont(const std::string& family, int pixelHeight);

  void Show();
  void Hide();
  // A close request, as the close box: OnClose runs, then the main form ends
  // the message loop and any other form is hidden.
  void Close();
  // Placed at the desktop's centre when it next comes up; a form already
  // shown is moved back to the centre and brought to the front as active.
  void CentreOnDesktop();
  // Comes up next to `other`, a form shown, tops level: on its right where
  // the screen has room, else on its left, else at the screen's edge on the
  // side with more room.
  void PlaceBeside(const Form& other);
  bool Visible() const;
  // The window itself takes the keyboard focus, so no control holds it; a
  // form that is not active yet keeps it that way when it becomes active.
  void FocusNoControl();
  // Brings a shown form to the front as the active window, as the user's
  // click into it would; the activation rule runs for it.
  void BringToFront();

  // A key combination in Qt's portable text ("Ctrl+N", "F1", "Esc") that runs
  // the handler through the toolkit's dispatch, as a click would, while the
  // form is the active window, whichever of its controls has the focus. Held
  // down, it runs once.
  void AddShortcut(const std::string& keys, std::function<void()> handler);

  // Ctrl+Z (undo), and Ctrl+Y or Ctrl+Shift+Z (redo), while the form is
  // active: a text field with the focus undoes (redoes) its own typing while
  // it has any left; otherwise the handler runs through the toolkit's dispatch.
  void SetUndoKeys(std::function<void()> undo, std::function<void()> redo);
  // The Tab key visits the controls in this order; others are not tab stops.
  void SetTabOrder(std::initializer_list<Control*> order);

  // Runs the handler once, through the toolkit's dispatch, on the first pass
  // of the message loop after the form's next frame on screen (its first,
  // when called before it comes up): work that the window need not wait for
  // comes after it. A form hidden again before that pass waits for its next
  // frame.
  void AfterFirstFrame(std::function<void()> handler);

  // Both run through the toolkit's dispatch, so a failure is shown, not thrown.
  std::function<void()> OnActivate;
  std::function<void()> OnClose;

 private:
  friend class Application;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tk
