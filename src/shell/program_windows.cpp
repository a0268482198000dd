#include "shell/program_windows.h"

#include "editor/editor_window.h"
#include "player/player_window.h"
#include "shell/help_window.h"

namespace talevorn {

ProgramWindows::ProgramWindows()
    : editor_(std::make_unique<TForm1>()), player_(std::make_unique<TForm2>()), help_(std::make_unique<TForm3>()) {
  Form1 = editor_.get();
  Form2 = player_.get();
  Form3 = help_.get();
}

ProgramWindows::~ProgramWindows() {
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace talevorn
