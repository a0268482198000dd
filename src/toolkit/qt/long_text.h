#pragma once

// A text too long for a control to lay out and edit: a story file may hold
// one line of hundreds of megabytes, and Qt lays a paragraph out whole, at
// about 35 bytes a character. Such a text is held as its bytes and shown by
// its start only, which keeps a window's memory in proportion to the story.

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace tk::detail {

// Longer texts are not shown whole, and a field or box holding one cannot be
// changed: 64 KiB is far beyond any event's text or caption.
inline constexpr std::size_t kLongestEditableText = 64 * 1024;
// The most of a caption that a one-line control lays out: more than any
// button or field is wide.
inline constexpr std::size_t kLongestShownLine = 1024;

inline bool IsTooLong(const std::string& ansi) { return ansi.size() > kLongestEditableText; }

// The text's first `bytes` bytes (characters: Windows-1250 has one byte
// each), and "…" when there is more.
QString StartOf(const std::string& ansi, std::size_t bytes);

// What a box shows of a text too long for it: its start, then a line that
// says so.
QString ShownInPart(const std::string& ansi);

// The bytes of a text too long to show whole, as the program set it; none
// while the control shows its text whole.
using HeldText = std::optional<std::string>;

}  // namespace tk::detail
