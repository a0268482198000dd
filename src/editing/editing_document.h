#pragma once

// The editor's story as one document: the page and the title, author and
// "Zapis stanu gry" as the author typed them, and the editor's operations
// over the story tables (CommitPage, LoadPage, the moves, "Nowy", "Otwórz",
// the commit and the write of "Zapisz"), each change to the story recorded
// as a step of one history that undo and redo walk. Windows only show it
// and turn clicks and keys into its operations.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "editing/event_page.h"
#include "editing/history.h"
#include "editing/story_replace.h"

namespace talevorn {

struct StoryFormat;

// A replacement the story files could not carry.
class ReplaceRefused : public std::runtime_error {
 public:
  // "Tekst zamiany ma znak, którego pliki historii nie przeniosą (...)" in Windows-1250.
  ReplaceRefused();
};

// What an operation did to the story in the tables, for what follows it.
enum class StoryChange {
  Edited,          // a commit (a move, "Zapisz"), an undo or a redo changed the tables
  Replaced,        // a project file was opened
  Emptied,         // "Nowy"
  SavedAsProject,  // "Zapisz" wrote a project file
};

// What the editor window shows again after an operation.
enum class Shown {
  Page,   // the page's fields, loaded from the tables
  Story,  // the page, the event number, the title, the author and the check box
};

// What a change did to the story in the tables, for what keeps it: the
// events whose cells it changed, or the whole story ("Nowy", "Otwórz" and
// their undoing). The title, author and check box are always as Fields().
struct StoryDelta {
  std::vector<std::int32_t> events;
  bool whole = false;
  // The whole story as "Otwórz" just read it from this project file, as
  // the path was given; empty for any other change.
  std::string project;
};

class EditingDocument {
 public:
  const EventPage& Page() const { return page_; }
  const StoryFields& Fields() const { return fields_; }
  const History& Steps() const { return history_; }
  // The project file last opened or saved; empty for none.
  const std::string& ProjectPath() const { return projectPath_; }
  // A game is played: the tables hold the game, and nothing here runs.
  bool Playing() const { return playing_; }

  // The author's typing; no step until the page is committed.
  void TypePageText(int slot, const std::string& text);
  void TypePageNumber(int option, int field, const std::string& text);
  void TypeTitle(const std::string& title);
  void TypeAuthor(const std::string& author);
  void TypeStateSaving(bool on);

  // The editor's first activation: the story emptied, CurrentEvent 1.
  void FirstActivation();
  // The page into the tables at CurrentEvent, as one step when it changed
  // the story (with the title, author and check box typed since the last
  // step); whether it did. A number that does not convert throws
  // ConvertError after the step of what was stored before it.
  bool CommitPage();
  // The tables into the page at CurrentEvent.
  void LoadPage();
  // CurrentEvent := e (1..9999, else EventNumberError), then LoadPage.
  void LoadEvent(std::int32_t e);
  // "Nowy": one step that empties the story, title, author and check box;
  // typing not yet committed is a step before it (see CommitTypingInto).
  void New();
  // "Otwórz" of a chosen file: a project replaces the story as one step
  // (the story stays as it was when reading fails); a game is stashed away
  // and played, OnPlay once it is read.
  void Open(const StoryFormat& format, const std::string& path);
  // The story kept of an earlier run, opened as "Otwórz" opens a project; it
  // belongs to no project file of the author's.
  void Restore(const std::string& path);
  // A backup, opened as "Otwórz" opens a file of its format, under the
  // step's description; like a kept story it belongs to no file of the author's.
  void OpenCopy(const StoryFormat& format, const std::string& path, std::string description);
  // The commit of "Zapisz": CommitPage, then EventCount := LastUsedEvent.
  void CommitForSave();
  // The write of "Zapisz", with the title, author and check box as typed.
  void Save(const StoryFormat& format, const std::string& path);
  // Ctrl+S with a project file to save to: the commit and the write of
  // "Zapisz" into ProjectPath, without a dialog.
  void SaveAgain();
  // A test play of the story being edited, without a file: the page
  // committed (a number that does not convert throws ConvertError and
  // nothing is played), the story stashed as for a game file, and the tables
  // as its game file would give them, with the title, author and "Zapis
  // stanu gry" as typed and as GameId the project file's name without its
  // extension. The player takes the tables.
  void PlayStory();
  // The player has given the editor's story back; after a test play the
  // story's variables are as before it too.
  void PlayEnded();

  // "Zamień": the chosen matches, as FindMatches gives them for the story
  // with the page committed, replaced by `with` as one step; the page is
  // committed first and shown again. A `with` the story files cannot carry
  // is refused with ReplaceRefused before anything changes. How many were
  // replaced; nothing during play.
  std::size_t Replace(const std::vector<TextMatch>& chosen, const std::string& with);

  // Each first commits typed work as a step of its own; nothing during play.
  void Undo();
  void Redo();
  // The story as it stood just after the first `done` steps.
  void GoToStep(std::size_t done);

  // The page, title, author or check box typed since the newest step.
  bool TypedSinceStep() const { return typed_ || FieldsTyped(); }

  std::function<void(Shown)> OnShow;
  // Before "Nowy" or "Otwórz" replaces the story, which the tables, the
  // page and the fields still hold: what replaces it ("Nowy", "Otwórz las.prj").
  std::function<void(const std::string& what)> OnReplacing;
  // Before "Otwórz" reads the project file at path into the tables.
  std::function<void(const std::string& path)> OnReadingProject;
  // Before "Zapisz" writes the file at path.
  std::function<void(const std::string& path)> OnSaving;
  // Each change of the story in the tables, as soon as it is made.
  std::function<void(const StoryDelta&)> OnStoryDelta;
  std::function<void(StoryChange)> OnStoryChanged;
  // The page, title, author or check box was typed.
  std::function<void()> OnTyped;
  std::function<void()> OnHistoryChanged;
  // A game file was read into the tables: the player takes them.
  std::function<void()> OnPlay;

 private:
  // The author typed `value` where `typed` stood.
  template <typename Value>
  void Type(Value& typed, const Value& value);
  template <typename Value>
  void TypeField(Value StoryFields::*field, const Value& value);
  // The fields as the newest step left them.
  const StoryFields& Recorded() const { return recorded_ ? *recorded_ : fields_; }
  bool FieldsTyped() const { return recorded_ && *recorded_ != fields_; }
  // The page empty and nothing typed, as after "Nowy" and "Otwórz".
  void StartAfresh();
  // After an undo, a redo or a jump: the story shown and followed.
  void Changed();
  void Record(Step step);
  // A step of the commit of event e when it changed the cells or the
  // fields; whether it did.
  bool RecordCommit(std::int32_t e, EventCells before, const EventCells& after);
  // The step of a commit of event e that changed it from `before`.
  bool RecordChange(std::int32_t e, EventCells before, std::string description);
  // Before "Nowy" or "Otwórz" replaces the story, now in `story`: what was
  // typed since the last step becomes a step of its own, committed into
  // `story`; a page with a number that does not convert stays out of it.
  void CommitTypingInto(WholeStory& story);
  void CommitTyping();
  // Exchanges the story with the step's other side.
  void Exchange(Step& step);
  // A step of the whole story, with the page and fields as they are now.
  Step WholeStep(std::string description);
  // `project`: the file becomes ProjectPath.
  void OpenToEdit(const StoryFormat& format, const std::string& path, std::string description, bool project);
  void OpenToPlay(const StoryFormat& format, const std::string& path);
  void Show(Shown what);
  void Delta(StoryDelta delta);
  void Tell(StoryChange change);

  EventPage page_;
  StoryFields fields_;
  // The fields as the newest step left them, once they were typed since:
  // until then they are fields_ itself, and a title of many megabytes is
  // not held twice.
  std::optional<StoryFields> recorded_;
  // The page or the fields were typed since the page was loaded or committed.
  bool typed_ = false;
  History history_;
  std::string projectPath_;
  bool playing_ = false;
  // What a test play set in place of the editor's own.
  struct StoryVariables {
    std::int32_t eventCount = 0;
    std::string title, author, stateSavingFlag, gameId;
  };
  std::optional<StoryVariables> testPlayKept_;
  // A commit that failed part-way changed the story; the next one tells.
  bool editsUntold_ = false;
  // What the exchanges of an undo, a redo or a jump changed, until told.
  StoryDelta exchanged_;
};

}  // namespace talevorn
