#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QMoveEvent>
#include <QWidget>

namespace tk {

class Form;

// A form's top-level window: the close box asks the form, which decides
// whether to hide the window or end the program.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form) : form_(form) {}

  // Centred before a window manager framed it: placed again, frame included,
  // as soon as the frame is known (the window manager moves or activates it).
  bool centreWhenFramed = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void CentreOnceFramed();

  Form& form_;
};

}  // namespace tk
