// Talevorn: the editor, the player and the help window in one program. Its
// own options and the story file to open are read before the toolkit
// starts; the toolkit takes its own options.

#include <iostream>
#include <string>
#include <vector>

#include "files/write_signals.h"
#include "icons/talevorn.xpm"
#include "shell/command_line.h"
#include "shell/program_windows.h"
#include "shell/unsaved_work.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
  talevorn::IgnoreWriteSignals();
  talevorn::StartUp start = talevorn::ReadCommandLine({argv, argv + argc}, std::cout, std::cerr);
  if (start.exitStatus) return *start.exitStatus;

  // The application object keeps these for the whole run.
  std::vector<char*> toolkitArgv;
  for (std::string& arg : start.toolkitArgs) toolkitArgv.push_back(arg.data());
  toolkitArgv.push_back(nullptr);
  int toolkitArgc = static_cast<int>(start.toolkitArgs.size());
  tk::Application application(toolkitArgc, toolkitArgv.data(), talevorn::kNoDisplayLine);
  application.SetIcon(talevorn_xpm);
  talevorn::ProgramWindows windows;
  const int status = talevorn::RunKeepingUnsavedWork(application, windows, start.file);
  windows.LeaveToProcessEnd();
  return status;
}
