#pragma once

// The help window: a fixed Polish text on how to use the editor, and a
// button that hides the window again. Opened, centred, by the editor's "Pomoc".

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace talevorn {

class TForm3 : public tk::Form {
 public:
  TForm3();

  tk::Memo Memo1;
  tk::Button Button1;

  // What "Pomoc" asks: placed at the desktop's centre (at once, if the window
  // is open already), its text from the first line, shown.
  void Open();

  // Leaves no text cursor in the help text when the window becomes active.
  void FormActivate();
  // "Zamknij", and Esc: hides the window; it stays for the next "Pomoc".
  void Button1Click();
};

extern TForm3* Form3;

}  // namespace talevorn
