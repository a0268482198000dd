#pragma once

// The font the windows' layouts are drawn in, as they name it, and its two
// heights in pixels: the window's own and its controls'. The toolkit shows
// it in Liberation Sans, whose captions fit the layouts' boxes.

namespace tk {

inline constexpr const char* kWindowFont = "MS Sans Serif";
inline constexpr int kWindowFontHeight = 11;
inline constexpr int kControlFontHeight = 13;

}  // namespace tk
