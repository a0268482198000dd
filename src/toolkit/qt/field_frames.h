#pragma once

// The application's style with the frames of its single-line fields drawn
// once for each size, state and palette and copied after that. A frame is
// two antialiased outlines: the editor paints 55 fields at once, and drawn
// anew each time they took a good part of its first frame.

#include <QProxyStyle>

namespace tk::detail {

class FieldFrames : public QProxyStyle {
 public:
  // Takes the style Qt made for the application; it stays its base.
  explicit FieldFrames(QStyle* base);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  // Only a style whose frames depend on nothing but what the key holds.
  bool cached_;
};

}  // namespace tk::detail
