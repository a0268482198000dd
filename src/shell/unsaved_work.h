#pragma once

// No lost work: whenever a commit changes the story, and when the program
// ends with changes not saved to a project, the story is kept as a project
// file in the user's state folder; saving it as a project or "Nowy" removes
// it. At the next start the user is asked, once, whether to restore it.
// Nothing is asked at the end: "Koniec" still quits at once.

#include <string>

#include "editing/story_fields.h"

namespace tk {
class Application;
}

namespace talevorn {

class ProgramWindows;
enum class StoryChange;

class UnsavedWork {
 public:
  // Follows the windows' story; path empty: keeps nothing.
  UnsavedWork(ProgramWindows& windows, std::string path);
  // Stops following it.
  ~UnsavedWork();
  UnsavedWork(const UnsavedWork&) = delete;
  UnsavedWork& operator=(const UnsavedWork&) = delete;

  // Once the editor is shown: the question, and on "Tak" the kept story
  // opened as "Otwórz" opens a project. "Nie" leaves the file as it is.
  // Whether the kept story was restored.
  bool OfferRestore();
  // The program is ending: the page on screen, the title, the author and
  // the check box are kept when they hold what was neither kept nor saved.
  void KeepAtEnd();

 private:
  void Follow(StoryChange change);
  void Keep();
  void Remove();
  // A failure is shown once, until keeping works again.
  void Failed(const char* what);

  ProgramWindows& windows_;
  std::string path_;
  StoryFields kept_;  // as last kept, saved, opened or emptied
  bool failureShown_ = false;
};

// The message loop with the unsaved work followed: once the editor is up,
// what cannot be kept (TellWhatIsNotKept), the question, then the story
// file named on the command line (`file`, when not empty) unless the kept
// story was restored, which a named file would replace before it was
// saved; the work kept when the loop ends.
int RunKeepingUnsavedWork(tk::Application& application, ProgramWindows& windows, const std::string& file);

}  // namespace talevorn
