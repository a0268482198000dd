#pragma once

#include <QToolButton>
#include <QWidget>

namespace tk {

// The pair of arrows behind UpDown and the position they step.
class UpDownWidget : public QWidget {
 public:
  UpDownWidget(QWidget* parent, int min, int max);

  QToolButton* const up;
  QToolButton* const down;
  const int min;
  const int max;
  int position;

  // The up arrow over the upper half, the down arrow over the rest.
  void PlaceArrows();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tk
