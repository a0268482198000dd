/*
 * Builds the player window: places the text box, the option buttons and two command rows at fixed
 * coordinates, then sets fonts, tab order, dialog filters and event handlers. Construction starts
 * no play; the first activation does so through FormActivate. A click on an option goes through
 * its handler to ChooseOption, which shows the next event through dalej when the choice moves.
 */
#include "player/player_window.h"

#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {
namespace {

constexpr const char* kStateFilter = "Stan gry|*.sav";
constexpr const char* kStateDefaultExt = "*.sav";

}  // namespace

// Does not own the window: ProgramWindows points it at the one it creates and sets it back to null
// before destroying it.
TForm2* Form2 = nullptr;

TForm2::TForm2()
    : tk::Form("Form2", 393, 536),
      Memo1(*this, "Memo1", 16, 16, 361, 137),
      Button1(*this, "Button1", 16, 168, 361, 25, "Button1"),
      Button2(*this, "Button2", 16, 208, 361, 25, "Button1"),
      Button3(*this, "Button3", 16, 248, 361, 25, "Button1"),
      Button4(*this, "Button4", 16, 288, 361, 25, "Button1"),
      Button5(*this, "Button5", 16, 328, 361, 25, "Button1"),
      Button6(*this, "Button6", 16, 368, 361, 25, "Button1"),
      Button7(*this, "Button7", 16, 408, 361, 25, "Button1"),
      Button8(*this, "Button8", 16, 448, 361, 25, "Button1"),
      Button9(*this, "Button9", 16, 496, 73, 25, "Restart"),
      Button10(*this, "Button10", 112, 496, 73, 25, tk::Ansi("Otwórz")),
      Button11(*this, "Button11", 208, 496, 73, 25, "Zapisz"),
      Button12(*this, "Button12", 304, 496, 73, 25, "Koniec"),
      Button13(*this, "Button13", 208, 496, 169, 25, "Koniec"),
      Button14(*this, "Button14", 16, 496, 169, 25, "Restart") {
  SetCaption("Form2");
  SetFont(tk::kWindowFont, tk::kWindowFontHeight);

  Memo1.SetFont(tk::kWindowFont, tk::kControlFontHeight);
  Memo1.SetReadOnly(true);
  Memo1.SetWantReturns(false);
  Memo1.SetVerticalScrollBar(false);
  Memo1.SetAccessibleName(tk::Ansi("Treść zdarzenia"));

  tk::Button* const buttons[] = {&Button1, &Button2,  &Button3,  &Button4,  &Button5,  &Button6,  &Button7,
                                 &Button8, &Button9,  &Button10, &Button11, &Button12, &Button13, &Button14};
  for (tk::Button* button : buttons) button->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  // Buttons 9 to 12 and buttons 13 and 14 occupy the same row, at top 496, so only one set may
  // show at a time. FormActivate chooses between them by the state-saving flag when a play starts.
  for (tk::Button* narrow : {&Button9, &Button10, &Button11, &Button12}) narrow->SetVisible(false);

  SetTabOrder({&Memo1, &Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8, &Button9,
               &Button10, &Button11, &Button12, &Button13, &Button14});

  OpenDialog1.Filter = tk::Ansi(kStateFilter);
  OpenDialog1.DefaultExt = kStateDefaultExt;
  SaveDialog1.Filter = tk::Ansi(kStateFilter);
  SaveDialog1.DefaultExt = kStateDefaultExt;

  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  Button5.OnClick = [this] { Button5Click(); };
  Button6.OnClick = [this] { Button6Click(); };
  Button7.OnClick = [this] { Button7Click(); };
  Button8.OnClick = [this] { Button8Click(); };
  Button9.OnClick = [this] { Button9Click(); };
  Button10.OnClick = [this] { Button10Click(); };
  Button11.OnClick = [this] { Button11Click(); };
  Button12.OnClick = [this] { Button12Click(); };
  // Button13 ends the game in the row without state saving, just as Button12 does in the other, so
  // both share one handler.
  Button13.OnClick = [this] { Button12Click(); };
  Button14.OnClick = [this] { Button14Click(); };
}

tk::Button& TForm2::OptionButton(int k) {
  // The array is zero-based while options count from 1, so k must be 1 to 8; k is not checked
  // here.
  tk::Button* const options[] = {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6, &Button7, &Button8};
  return *options[k - 1];
}

}  // namespace talevorn
