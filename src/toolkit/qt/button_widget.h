#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>

namespace tk {

// The push button behind Button. Enter clicks it while it has the focus, as
// Space does, though it is never a default button. Its caption shows as
// written (an "&" makes no shortcut); one wider than the button is cut at
// its end with "…", and shows whole as the tooltip and the accessible
// description.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Shows as much of the caption as the button's width holds.
  void Fit();

  QString caption_;
};

}  // namespace tk
