#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>

#include <string>

namespace tk {

// The push button behind Button. Enter clicks it while it has the focus, as
// Space does, though it is never a default button. Its caption shows as
// written (an "&" makes no shortcut); one wider than the button is cut at
// its end with "…", and shows whole as the tooltip and the accessible
// description (as far as a line of them is laid out).
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}

  const std::string& Caption() const { return ansi_; }
  void SetCaption(const std::string& ansi);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Shows as much of the caption as the button's width holds.
  void Fit();

  std::string ansi_;
  // What of the caption is laid out: all of it, or its start and "…".
  QString caption_;
};

}  // namespace tk
