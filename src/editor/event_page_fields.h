#pragma once

// Which field of the editor window holds which part of an event: row o is
// option o, its caption (EventTexts(e, o)) and its five numbers
// (EventNumbers(e, o, TrueEvent1..TargetEvent)). The event's own text is Memo1.

#include <array>

#include "editor/editor_window.h"
#include "model/story_limits.h"

namespace talevorn {

struct OptionRow {
  tk::Edit TForm1::*caption;
  std::array<tk::Edit TForm1::*, kFields> numbers;  // index field - 1
};

inline constexpr std::array<OptionRow, kOptions> kOptionRows = {{
    {&TForm1::Edit1, {&TForm1::Edit6, &TForm1::Edit7, &TForm1::Edit8, &TForm1::Edit9, &TForm1::Edit10}},
    {&TForm1::Edit2, {&TForm1::Edit11, &TForm1::Edit12, &TForm1::Edit13, &TForm1::Edit14, &TForm1::Edit15}},
    {&TForm1::Edit3, {&TForm1::Edit16, &TForm1::Edit17, &TForm1::Edit18, &TForm1::Edit19, &TForm1::Edit20}},
    {&TForm1::Edit4, {&TForm1::Edit21, &TForm1::Edit22, &TForm1::Edit23, &TForm1::Edit24, &TForm1::Edit25}},
    {&TForm1::Edit5, {&TForm1::Edit26, &TForm1::Edit27, &TForm1::Edit28, &TForm1::Edit29, &TForm1::Edit30}},
    {&TForm1::Edit32, {&TForm1::Edit35, &TForm1::Edit36, &TForm1::Edit37, &TForm1::Edit38, &TForm1::Edit39}},
    {&TForm1::Edit33, {&TForm1::Edit40, &TForm1::Edit41, &TForm1::Edit42, &TForm1::Edit43, &TForm1::Edit44}},
    {&TForm1::Edit34, {&TForm1::Edit45, &TForm1::Edit46, &TForm1::Edit47, &TForm1::Edit48, &TForm1::Edit49}},
}};

// The row of option o (1..8).
inline const OptionRow& RowOfOption(int option) { return kOptionRows[option - 1]; }

}  // namespace talevorn
