#include "program_under_test.h"

#include <memory>

#include "files/write_signals.h"
#include "shell/program_windows.h"

namespace talevorn::testing {

namespace {

// Destroyed before the application object, which they must not outlive.
std::unique_ptr<ProgramWindows> windows;

}  // namespace

void StartWithEditorShown() {
  if (!windows) {
    // What the program's main does first.
    IgnoreWriteSignals();
    windows = std::make_unique<ProgramWindows>();
    windows->BuildEveryWindow();
  }
  Form2->Hide();
  Form3->Hide();
  Form1->Show();
  Settle();
}

void EndProgram() { windows.reset(); }

std::vector<tk::testing::ShownBox> TakeBoxes() { return tk::testing::TakeShownBoxes(); }

}  // namespace talevorn::testing
