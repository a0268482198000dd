/*
 * Connects the editor form's buttons and the test play to document_, asking for a file name and
 * type first where a command needs them.
 */
#include <filesystem>
#include <string>

#include "editor/editor_window.h"
#include "files/story_format.h"

namespace talevorn {
namespace {

void PrepareDialog(tk::FileDialog& dialog) {
  // Set again before each showing, so that no directory or name lingers from the last use.
  dialog.InitialDir = std::filesystem::current_path().string();
  dialog.FileName.clear();
}

}  // namespace

void TForm1::FormActivate() { document_.FirstActivation(); }

void TForm1::Button1Click() { document_.New(); }

void TForm1::Button2Click() {
  PrepareDialog(OpenDialog1);
  if (!OpenDialog1.Execute()) return;
  // The selected type decides the format, whatever the name's extension says.
  document_.Open(FormatOfFilterIndex(OpenDialog1.FilterIndex), OpenDialog1.FileName);
}

void TForm1::Button3Click() {
  // Runs before the dialog, so its effect stands even if the author then cancels.
  document_.CommitForSave();
  PrepareDialog(SaveDialog1);
  if (!SaveDialog1.Execute()) return;
  document_.Save(FormatOfFilterIndex(SaveDialog1.FilterIndex), SaveDialog1.FileName);
}

void TForm1::Button4Click() {
  if (OnHelp) OnHelp();
}

void TForm1::Button5Click() { Close(); }

void TForm1::TestPlay(std::int32_t from) {
  // Comes before Hide, so an exception while preparing the story leaves the editor on screen.
  document_.PlayStory();
  Hide();
  if (OnTestPlay) OnTestPlay(from);
}

}  // namespace talevorn
