#pragma once

// The event page's fields in one table: row o is option o, its caption
// (EventTexts(e, o)) and its five numbers (EventNumbers(e, o,
// TrueEvent1..TargetEvent)), each field with its designer name and its place
// in the window. The event's own text is Memo1.

#include <array>

#include "editor/editor_window.h"
#include "model/story_limits.h"

namespace talevorn {

struct PageField {
  tk::Edit TForm1::*member;
  const char* name;
};

struct OptionRow {
  PageField caption;
  std::array<PageField, kFields> numbers;  // index field - 1
};

#define TALEVORN_FIELD(n) PageField { &TForm1::Edit##n, "Edit" #n }
inline constexpr std::array<OptionRow, kOptions> kOptionRows = {{
    {TALEVORN_FIELD(1), {TALEVORN_FIELD(6), TALEVORN_FIELD(7), TALEVORN_FIELD(8), TALEVORN_FIELD(9), TALEVORN_FIELD(10)}},
    {TALEVORN_FIELD(2),
     {TALEVORN_FIELD(11), TALEVORN_FIELD(12), TALEVORN_FIELD(13), TALEVORN_FIELD(14), TALEVORN_FIELD(15)}},
    {TALEVORN_FIELD(3),
     {TALEVORN_FIELD(16), TALEVORN_FIELD(17), TALEVORN_FIELD(18), TALEVORN_FIELD(19), TALEVORN_FIELD(20)}},
    {TALEVORN_FIELD(4),
     {TALEVORN_FIELD(21), TALEVORN_FIELD(22), TALEVORN_FIELD(23), TALEVORN_FIELD(24), TALEVORN_FIELD(25)}},
    {TALEVORN_FIELD(5),
     {TALEVORN_FIELD(26), TALEVORN_FIELD(27), TALEVORN_FIELD(28), TALEVORN_FIELD(29), TALEVORN_FIELD(30)}},
    {TALEVORN_FIELD(32),
     {TALEVORN_FIELD(35), TALEVORN_FIELD(36), TALEVORN_FIELD(37), TALEVORN_FIELD(38), TALEVORN_FIELD(39)}},
    {TALEVORN_FIELD(33),
     {TALEVORN_FIELD(40), TALEVORN_FIELD(41), TALEVORN_FIELD(42), TALEVORN_FIELD(43), TALEVORN_FIELD(44)}},
    {TALEVORN_FIELD(34),
     {TALEVORN_FIELD(45), TALEVORN_FIELD(46), TALEVORN_FIELD(47), TALEVORN_FIELD(48), TALEVORN_FIELD(49)}},
}};
#undef TALEVORN_FIELD

// The row of option o (1..8).
constexpr const OptionRow& RowOfOption(int option) { return kOptionRows[option - 1]; }

// The option rows: a caption field and five number fields, 40 pixels apart.
inline constexpr int kCaptionLeft = 16;
inline constexpr int kCaptionWidth = 361;
inline constexpr int kNumberWidth = 41;
inline constexpr int kFieldHeight = 24;
inline constexpr std::array<int, kFields> kNumberLefts = {400, 456, 512, 576, 640};  // index field - 1
constexpr int RowTop(int option) { return 216 + 40 * (option - 1); }

constexpr tk::Place CaptionPlace(int option) {
  return {RowOfOption(option).caption.name, kCaptionLeft, RowTop(option), kCaptionWidth, kFieldHeight};
}
constexpr tk::Place NumberPlace(int option, int field) {
  return {RowOfOption(option).numbers[field - 1].name, kNumberLefts[field - 1], RowTop(option), kNumberWidth,
          kFieldHeight};
}

}  // namespace talevorn
