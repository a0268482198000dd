#pragma once

// The program's windows, Form1 (editor, the main window), Form2 (player),
// Form3 (help) and Form4 (the story's overview): created hidden in that
// order, so that the editor, being first, is the main window, and wired to
// each other: "Pomoc" opens the help, a game file read in the editor is
// played, the player's end shows the editor, Ctrl+F and F2 open the
// overview, which follows the story and moves the editor to an event. They
// live until this object goes.

#include <functional>
#include <memory>
#include <string>

namespace talevorn {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
enum class StoryChange;

class ProgramWindows {
 public:
  // The toolkit's application object must exist already.
  ProgramWindows();
  // Destroys the windows without running any close handler, so a story
  // stashed while a game is played is simply dropped.
  ~ProgramWindows();

  // Opens a story file named on the command line as "Otwórz" would open it,
  // with the type the file's name or contents tell.
  void OpenNamedFile(const std::string& file);
  // Once the message loop has ended, for the process's end: what only
  // memory holds is left to the process's end rather than handed back piece
  // by piece (the dictionary: most of a second after the last window).
  void LeaveToProcessEnd();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // After the overview has followed a change of the story.
  std::function<void(StoryChange)> OnStoryChanged;

 private:
  std::unique_ptr<TForm1> editor_;
  std::unique_ptr<TForm2> player_;
  std::unique_ptr<TForm3> help_;
  std::unique_ptr<TForm4> overview_;
};

}  // namespace talevorn
