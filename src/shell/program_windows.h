#pragma once

// The editing document and the program's windows, Form1 (editor, the main
// window), Form2 (player), Form3 (help), Form4 (the story's overview),
// Form5 ("Historia zmian"), Form6 ("Test historii") and Form7 ("Kopie
// zapasowe", which the unsaved work fills). The editor is created first, so
// that it is the main window; the others come hidden after its first frame,
// one a pass of the message loop, or at once when something needs one before
// that (a game named on the command line shows the player). All are wired
// to each other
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
  // Builds every window not built yet, as the passes after the editor's
  // first frame would.
  void BuildEveryWindow();
  // Runs `wire` on the backups window once it is built (at once if it is),
  // to give it what it lists and does; a later call takes the place of it.
  void WireBackupsWindow(std::function<void(TForm7&)> wire);
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // After the overview has followed a change of the story.
  std::function<void(StoryChange)> OnStoryChanged;
  // After the overview has followed the author's typing.
  std::function<void()> OnTyped;

 private:
  TForm2& Player();
  TForm3& Help();
  TForm4& Overview();
  TForm5& History();
  TForm6& TestPlay();
  TForm7& Backups();
  // The window of a step (0 the player, 1 the help, ... 5 the backups),
  // built if it is not; false past the last.
  bool BuildWindow(int step);
  // The windows not built yet, then the dictionary, each on a pass of its
  // own from `step` on.
  void BuildLater(int step);
  void BuildStep(int step);

  std::unique_ptr<EditingDocument> document_;
  std::unique_ptr<TForm1> editor_;
  std::unique_ptr<TForm2> player_;
  std::unique_ptr<TForm3> help_;
  std::unique_ptr<TForm4> overview_;
  std::unique_ptr<TForm5> history_;
  std::unique_ptr<TForm6> testPlay_;
  std::unique_ptr<TForm7> backups_;
  std::function<void(TForm7&)> wireBackups_;
  // What a pass posted for a later step holds; it ends before the windows do.
  std::shared_ptr<ProgramWindows*> self_ = std::make_shared<ProgramWindows*>(this);
};

}  // namespace talevorn
