// Talevorn: the editor, the player and the help window in one program. It
// reads no arguments of its own; Qt takes the ones it knows.

#include "files/write_signals.h"
#include "icons/talevorn.xpm"
#include "shell/program_windows.h"
#include "shell/unsaved_work.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  talevorn::IgnoreWriteSignals();
  tk::Application application(argc, argv);
  application.SetIcon(talevorn_xpm);
  talevorn::ProgramWindows windows;
  return talevorn::RunKeepingUnsavedWork(application, windows);
}
