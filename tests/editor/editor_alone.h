#pragma once

// The editor as the main form of the test program, without the program's
// other windows: forms stand in for the player and the help window, and the
// editor's requests show them as the program's wiring would.

#include "editor/editor_window.h"
#include "toolkit/form.h"

namespace talevorn::testing {

struct EditorAlone {
  EditorAlone();

  EditingDocument document;
  TForm1 editor{document};
  tk::Form player{"Form2", 393, 536};
  tk::Form help{"Form3", 335, 406};
};

EditorAlone& Alone();

}  // namespace talevorn::testing
