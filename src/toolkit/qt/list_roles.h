#pragma once

#include <Qt>

namespace tk::detail {

// The model role under which a list's cell gives its marked stretches, as a
// QVariantList of QPoint(start, length).
inline constexpr int kMarksRole = Qt::UserRole + 1;

}  // namespace tk::detail
