#pragma once

#include <QFont>

#include <string>

namespace tk::detail {

// The family as named by the windows (a substitution shows "MS Sans Serif"
// in Liberation Sans), the height in pixels.
QFont PixelFont(const std::string& family, int pixelHeight);

}  // namespace tk::detail
