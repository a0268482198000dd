#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QWidget>

#include <functional>

#include "toolkit/form.h"
#include "toolkit/qt/desktop_centring.h"

namespace tk::detail {

// A form's top-level window: the close box asks the form, which decides
// whether to hide the window or end the program.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form) : form_(form) {}

  DesktopCentring centring;
  // Form::AfterFirstFrame's handler, until it has run.
  std::function<void()> afterFirstFrame;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void RunAfterFirstFrame();

  Form& form_;
};

inline FormWindow* WindowOf(const Form& form) { return &form.Handle(); }

}  // namespace tk::detail
