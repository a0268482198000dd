#pragma once

// No lost work: the story is kept in a journal of this program's own in the
// user's state folder (keeping/story_journal.h). Each change of the story
// is appended to it as it is made, and the page's typing within kTypingMs
// of a keystroke, however long the typing goes on; a
// full copy is written when the program has been idle for kIdleMs and when
// it ends with work not saved. At the next start every journal that no
// running program holds is offered, each with one question; "Nie" moves
// its story to the backups. The backups also take each file a save
// replaces and the unsaved work "Nowy" and "Otwórz" replace. Nothing is
// asked at the end: "Koniec" still quits at once.

#include <optional>
#include <string>

#include "files/private_folder.h"
#include "keeping/backups.h"
#include "keeping/opened_file.h"
#include "keeping/story_journal.h"
#include "toolkit/timer.h"

namespace tk {
class Application;
}

namespace talevorn {

class ProgramWindows;
enum class StoryChange;
struct StoryDelta;

inline constexpr int kTypingMs = 1000;
inline constexpr int kIdleMs = 10000;

class UnsavedWork {
 public:
  // Follows the windows' story, kept in the state folder at `folder`;
  // folder empty: keeps nothing.
  UnsavedWork(ProgramWindows& windows, std::string folder);
  // Stops following it; the journal stays for the next start if the
  // program ended without KeepAtEnd.
  ~UnsavedWork();
  UnsavedWork(const UnsavedWork&) = delete;
  UnsavedWork& operator=(const UnsavedWork&) = delete;

  // Once the editor is shown: for each story left by a program that no
  // longer runs, the question; on "Tak" the story opened as "Otwórz" opens
  // a project, on "Nie" it goes to the backups; it is not offered again
  // either way. Whether a story was restored.
  bool OfferRestore();
  // The program is ending: the page on screen committed, and a full copy
  // written when anything is not saved; otherwise nothing is left behind.
  void KeepAtEnd();

  // The story typed since the newest step into the journal now (the timers do it on their own).
  void KeepTyping();
  // The full copy the idle timer writes, written now.
  void KeepCopy();

 private:
  // The private state folder, made at its first use.
  const PrivateFolder& Home();
  // This program's journal, started at its first use.
  StoryJournal* Journal();
  Backups& TheBackups();
  void Replacing(const std::string& what);
  void Saving(const std::string& path);
  // The full copy "Nowy", "Otwórz" and their undoing start the journal again over.
  void KeepWhole(const StoryDelta& delta);
  void FollowDelta(const StoryDelta& delta);
  void Follow(StoryChange change);
  void Typed();
  // Runs keep; a failure is shown once, until keeping works again. Whether it worked.
  template <typename Keep>
  bool Keeping(Keep keep);

  ProgramWindows& windows_;
  std::string folder_;
  std::optional<PrivateFolder> home_;
  std::optional<StoryJournal> journal_;
  std::optional<Backups> backups_;
  // The project file "Otwórz" is reading, held open from before the read.
  std::optional<OpenedFile> reading_;
  bool recordsSinceCopy_ = false;
  tk::Timer typing_, idle_;
  bool failureShown_ = false;
};

// The message loop with the unsaved work followed: once the editor is up,
// what cannot be kept (TellWhatIsNotKept), the questions, then the story
// file named on the command line (`file`, when not empty) unless a kept
// story was restored, which a named file would replace before it was
// saved; the work kept when the loop ends.
int RunKeepingUnsavedWork(tk::Application& application, ProgramWindows& windows, const std::string& file);

}  // namespace talevorn
