#pragma once

#include <QCloseEvent>
#include <QWidget>

namespace tk {

class Form;

// A form's top-level window: the close box asks the form, which decides
// whether to hide the window or end the program.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Form& form_;
};

}  // namespace tk
