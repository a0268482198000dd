#pragma once

// The program's three windows, Form1 (editor, the main window), Form2
// (player) and Form3 (help): created hidden in that order, so that the
// editor, being first, is the main window, and wired to each other: "Pomoc"
// opens the help, a game file read in the editor is played, and the player's
// end shows the editor. They live until this object goes.

#include <memory>
#include <string>

namespace talevorn {

class TForm1;
class TForm2;
class TForm3;

class ProgramWindows {
 public:
  // The toolkit's application object must exist already.
  ProgramWindows();
  // Destroys the windows without running any close handler, so a story
  // stashed while a game is played is simply dropped.
  ~ProgramWindows();

  // Runs the program's message loop until the editor closes; returns the
  // exit code. A story file named on the command line (`file`, when not
  // empty) is opened in the loop's first handler, after the editor's first
  // activation has emptied the story, as "Otwórz" would open it with the
  // type the file's name or contents tell.
  int Run(const std::string& file);
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

 private:
  std::unique_ptr<TForm1> editor_;
  std::unique_ptr<TForm2> player_;
  std::unique_ptr<TForm3> help_;
};

}  // namespace talevorn
