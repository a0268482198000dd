#pragma once

#include <QKeyEvent>
#include <QPushButton>

namespace tk {

// The push button behind Button: Enter clicks it while it has the focus, as
// Space does, though it is never a default button.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tk
