/*
 * Loads and saves a game's state through the file dialogs: a cancelled dialog changes nothing, and
 * only an accepted file redraws the event, through dalej.
 */
#include "files/state_file.h"
#include "player/player_window.h"
#include "toolkit/messages.h"
#include "toolkit/text.h"

namespace talevorn {

void TForm2::Button10Click() {
  if (!OpenDialog1.Execute()) return;
  if (ReadStateFile(OpenDialog1.FileName) == StateFileResult::Accepted) {
    dalej();
  } else {
    tk::ShowMessage(tk::Ansi(kRefusedStateFile));
  }
}

void TForm2::Button11Click() {
  if (!SaveDialog1.Execute()) return;
  WriteStateFile(SaveDialog1.FileName);
}

}  // namespace talevorn
