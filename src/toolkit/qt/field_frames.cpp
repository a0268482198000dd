/*
 * Speeds up the drawing of line edit frames under the Fusion style. The first frame of a given
 * size and look is drawn by the base style into a transparent pixmap kept in Qt's pixmap cache,
 * and later ones are copied from there. Whatever cannot be copied exactly, and every other
 * primitive, goes straight to the base style.
 */
#include "toolkit/qt/field_frames.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

#include <cmath>

namespace tk::detail {
namespace {

// What a field's frame is drawn from besides its size: the states it shows.
constexpr QStyle::State kFrameStates = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_ReadOnly |
                                       QStyle::State_Active | QStyle::State_MouseOver;
// A frame larger than a field is drawn as it comes.
constexpr int kLargestCached = 2048;

// Copying lands the frame on the same pixels only where the painter moves by
// whole pixels and paints as it comes.
bool CopiesExactly(const QPainter& painter) {
  const QTransform& transform = painter.transform();
  // A move by (10, 4) passes; one by (10.5, 4), a scaling or a rotation does not.
  return transform.type() <= QTransform::TxTranslate && std::trunc(transform.dx()) == transform.dx() &&
         std::trunc(transform.dy()) == transform.dy() && painter.opacity() == 1.0 &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.brush().style() == Qt::NoBrush;
}

}  // namespace

// With a null base or another style, cached_ is false and nothing is ever copied.
FieldFrames::FieldFrames(QStyle* base)
    : QProxyStyle(base), cached_(base != nullptr && base->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {}

void FieldFrames::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const auto* field = qstyleoption_cast<const QStyleOptionFrame*>(option);
  const QSize size = option->rect.size();
  if (!cached_ || element != PE_FrameLineEdit || field == nullptr || size.isEmpty() || size.width() > kLargestCached ||
      size.height() > kLargestCached || !CopiesExactly(*painter)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal ratio = painter->device()->devicePixelRatioF();
  // Fields that share a key share a frame, so what changes its look belongs in the key; the
  // field's position does not.
  const QString key = QStringLiteral("tk-field-frame-%1x%2-%3-%4-%5-%6-%7")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(static_cast<int>(option->state & kFrameStates))
                          .arg(option->palette.cacheKey())
                          .arg(static_cast<int>(option->direction))
                          .arg(field->lineWidth)
                          .arg(ratio);
  QPixmap frame;
  // The cache may drop a pixmap at any time; the frame is then drawn anew.
  if (!QPixmapCache::find(key, &frame)) {
    // Sized in device pixels: a 120 by 24 field at ratio 2 gets 240 by 48, and setting the ratio
    // lets the drawing keep the field's own units.
    frame = QPixmap(size * ratio);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    // The pixmap starts at (0, 0), so a rect left at the field's place would be drawn partly or
    // wholly outside it.
    QStyleOptionFrame atOrigin(*field);
    atOrigin.rect = QRect(QPoint(0, 0), size);
    QPainter drawing(&frame);
    QProxyStyle::drawPrimitive(element, &atOrigin, &drawing, widget);
    // Painting must be over before the cache shares the pixmap.
    drawing.end();
    QPixmapCache::insert(key, frame);
  }
  painter->drawPixmap(option->rect.topLeft(), frame);
}

}  // namespace tk::detail
