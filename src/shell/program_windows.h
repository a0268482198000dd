#pragma once

// The editing document and the program's windows, Form1 (editor, the main
// window), Form2 (player), Form3 (help), Form4 (the story's overview),
// Form5 ("Historia zmian"), Form6 ("Test historii") and Form7 ("Kopie
// zapasowe", which the unsaved work fills): created hidden in that order, so
// that the editor, being first, is the main window, and wired to each other
// and to the document: "Pomoc" opens the help, a game file read in the
// editor is played, and so is the story itself on F5 and Shift+F5, with
// "Test historii" beside the player; the player's end shows the editor and
// gives the document its story back, Ctrl+F, F2 and Ctrl+H open the
// overview, which follows the story as typed and moves the editor to an
// event, and the history follows the document's steps. They live until this
// object goes.

#include <functional>
#include <memory>
#include <string>

namespace talevorn {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class EditingDocument;
enum class StoryChange;

class ProgramWindows {
 public:
  // The toolkit's application object must exist already.
  ProgramWindows();
  // Destroys the windows, then the document they show, without running any
  // close handler, so a story stashed while a game is played is simply dropped.
  ~ProgramWindows();

  // Opens a story file named on the command line as "Otwórz" would open it,
  // with the type the file's name or contents tell.
  void OpenNamedFile(const std::string& file);
  // Once the message loop has ended, for the process's end: what only
  // memory holds is left to the process's end rather than handed back piece
  // by piece (the dictionary: most of a second after the last window).
  void LeaveToProcessEnd();
  EditingDocument& Document() { return *document_; }
  TForm7& BackupsWindow() { return *backups_; }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // After the overview has followed a change of the story.
  std::function<void(StoryChange)> OnStoryChanged;
  // After the overview has followed the author's typing.
  std::function<void()> OnTyped;

 private:
  std::unique_ptr<EditingDocument> document_;
  std::unique_ptr<TForm1> editor_;
  std::unique_ptr<TForm2> player_;
  std::unique_ptr<TForm3> help_;
  std::unique_ptr<TForm4> overview_;
  std::unique_ptr<TForm5> history_;
  std::unique_ptr<TForm6> testPlay_;
  std::unique_ptr<TForm7> backups_;
};

}  // namespace talevorn
