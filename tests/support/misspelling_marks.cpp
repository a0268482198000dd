/*
 * Has a widget paint itself into an image and counts its clearly red pixels.
 */
#include "misspelling_marks.h"

#include <QImage>
#include <QWidget>

namespace tk_test {

int RedPixels(QWidget* widget, QRect area) {
  const QImage picture = widget->grab().toImage();
  const QRect within = area.isNull() ? picture.rect() : area.intersected(picture.rect());
  int red = 0;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      // White, at 255 for each, fails on green and blue; pure red passes.
      if (c.red() > 160 && c.green() < 110 && c.blue() < 110) ++red;
    }
  }
  return red;
}

}  // namespace tk_test
