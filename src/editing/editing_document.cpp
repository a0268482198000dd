/*
 * Keeps the page and the story fields as typed, commits them into the story tables, and records
 * changes as steps holding the state from before. Undo and redo swap a step's contents with the
 * present state, so one step serves both directions. Typing still pending when the story is
 * replaced for editing is recorded ahead of the replacement, so the two are undone separately.
 * After a change the callbacks run in a fixed order: the delta first, then what to show, then the
 * kind of change.
 */
#include "editing/editing_document.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <tuple>
#include <utility>
#include <vector>

#include "editing/event_number_error.h"
#include "editing/number_conversion.h"
#include "files/story_format.h"
#include "model/story.h"

namespace talevorn {
namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += ", ";
    joined += part;
  }
  return joined;
}

// What a commit of event e changed, in words.
std::string CommitDescription(std::int32_t e, const EventCells& before, const EventCells& after,
                              const StoryFields& fieldsBefore, const StoryFields& fieldsAfter) {
  std::vector<std::string> parts;
  if (before.texts[0] != after.texts[0]) parts.emplace_back("tekst");
  for (int option = 1; option <= kOptions; ++option) {
    if (before.texts[option] != after.texts[option] || before.numbers[option] != after.numbers[option]) {
      parts.push_back("opcja " + std::to_string(option));
    }
  }
  // Read before the fields add their parts, so it stands for the page alone: a changed text and
  // title at event 5 give "Zdarzenie 5: tekst, tytuł", a changed title alone gives "Tytuł".
  const bool onPage = !parts.empty();
  if (fieldsBefore.title != fieldsAfter.title) parts.emplace_back("tytuł");
  if (fieldsBefore.author != fieldsAfter.author) parts.emplace_back("autor");
  if (fieldsBefore.stateSaving != fieldsAfter.stateSaving) parts.emplace_back("zapis stanu gry");
  if (onPage) return "Zdarzenie " + std::to_string(e) + ": " + Joined(parts);
  std::string words = Joined(parts);
  words[0] = static_cast<char>(words[0] - 'a' + 'A');  // each part starts with a small ASCII letter
  return words;
}

}  // namespace

template <typename Value>
void EditingDocument::Type(Value& typed, const Value& value) {
  // Setting a value that already stands is no typing: it neither marks the page nor calls OnTyped.
  if (typed == value) return;
  typed = value;
  typed_ = true;
  if (OnTyped) OnTyped();
}

void EditingDocument::TypePageText(int slot, const std::string& text) {
  Type(page_.texts.at(static_cast<std::size_t>(slot)), text);
}

void EditingDocument::TypePageNumber(int option, int field, const std::string& text) {
  // Options keep their number as index while fields count from 1, so option 1, field 1 is
  // numbers[1][0].
  Type(page_.numbers.at(static_cast<std::size_t>(option)).at(static_cast<std::size_t>(field - 1)), text);
}

template <typename Value>
void EditingDocument::TypeField(Value StoryFields::*field, const Value& value) {
  if (fields_.*field == value) return;
  // The copy must be made before Type overwrites the field, and only the first typing since a step
  // makes one. A title changed from A to AB and back to A equals its copy again, so FieldsTyped
  // turns false.
  if (!recorded_) recorded_ = fields_;
  Type(fields_.*field, value);
}

void EditingDocument::TypeTitle(const std::string& title) { TypeField(&StoryFields::title, title); }

void EditingDocument::TypeAuthor(const std::string& author) { TypeField(&StoryFields::author, author); }

void EditingDocument::TypeStateSaving(bool on) { TypeField(&StoryFields::stateSaving, on); }

void EditingDocument::FirstActivation() {
  if (FirstActivationFlag != 1) {
    CurrentEvent = 1;
    ClearStory();
  }
  FirstActivationFlag = 1;
}

bool EditingDocument::RecordCommit(std::int32_t e, EventCells before, const EventCells& after) {
  if (before == after && !FieldsTyped()) return false;
  std::string description = CommitDescription(e, before, after, Recorded(), fields_);
  return RecordChange(e, std::move(before), std::move(description));
}

bool EditingDocument::RecordChange(std::int32_t e, EventCells before, std::string description) {
  Step step;
  step.description = std::move(description);
  // Recorded() has to be read before recorded_ is reset below; after that it would return the
  // newly typed fields, and undo could not bring the old ones back.
  step.fields = Recorded();
  step.events.push_back({e, std::move(before)});
  step.shown = e;
  recorded_.reset();
  Record(std::move(step));
  return true;
}

bool EditingDocument::CommitPage() {
  const std::int32_t e = CurrentEvent;
  // A move that changes nothing copies nothing: the page's texts may be long.
  if (!CommitChanges(e, page_) && !FieldsTyped()) {
    // Nothing new to store, but an earlier commit that threw may have left an edit untold; it is
    // reported here once.
    typed_ = false;
    const bool changed = std::exchange(editsUntold_, false);
    if (changed) Tell(StoryChange::Edited);
    return changed;
  }
  // Copied before CommitInto changes the tables, since this is the state undo returns to.
  EventCells before = CellsOf(e);
  const auto record = [&] {
    if (SameCells(e, before) && !FieldsTyped()) return false;
    // The cells as committed are described where they stand, lent out of
    // the tables for that and given back, not copied.
    EventCells after;
    SwapCells(e, after);
    std::string description = CommitDescription(e, before, after, Recorded(), fields_);
    SwapCells(e, after);
    if (!RecordChange(e, std::move(before), std::move(description))) return false;
    Delta({{e}, false, {}});
    return true;
  };
  try {
    CommitInto(e, page_);
  } catch (...) {
    // What it stored before the failing field is in the story all the same.
    editsUntold_ = record() || editsUntold_;
    // typed_ is left as it was, so the page still counts as typed and the next commit tries it
    // again. That commit tells Edited even if it stores nothing more.
    throw;
  }
  typed_ = false;
  // record() stands on the left so that a set editsUntold_ cannot short-circuit it and lose the
  // step.
  const bool changed = record() || editsUntold_;
  editsUntold_ = false;
  if (changed) Tell(StoryChange::Edited);
  return changed;
}

void EditingDocument::LoadPage() {
  page_ = PageOf(CurrentEvent);
  typed_ = false;
  Show(Shown::Page);
}

void EditingDocument::LoadEvent(std::int32_t e) {
  // Checked before the assignment, so a refused number leaves CurrentEvent and the page unchanged.
  CheckEditorEvent(e);
  CurrentEvent = e;
  LoadPage();
}

Step EditingDocument::WholeStep(std::string description) {
  Step step;
  step.description = std::move(description);
  // Takes fields_, not Recorded(): pending typing gets its own earlier step, so undoing the
  // replacement must return to the fields as typed. The story itself is swapped in by the caller.
  step.fields = fields_;
  step.whole = std::make_unique<Step::Whole>();
  step.whole->page = page_;
  step.whole->projectPath = projectPath_;
  return step;
}

void EditingDocument::CommitTypingInto(WholeStory& story) {
  const std::int32_t e = story.currentEvent;
  if ((!typed_ && !FieldsTyped()) || !IsStoredEvent(e)) return;
  const auto index = static_cast<std::size_t>(e - 1);
  // The vector may end before event e. With 3 events held and e = 5, index 4 is past the end, so
  // the old cells count as empty, and the vector grows to 5 only if a step is recorded.
  EventCells before = index < story.events.size() ? story.events[index] : EventCells{};
  EventCells after = before;
  try {
    CommitCells(after, page_, StrToInt);
  } catch (const ConvertError&) {
    // The page is held by the step of the whole story alone, as typed; the
    // title, author and check box still make a step of their own.
    after = before;
  }
  if (!RecordCommit(e, std::move(before), after)) return;
  if (story.events.size() <= index) story.events.resize(index + 1);
  story.events[index] = std::move(after);
}

void EditingDocument::New() {
  if (OnReplacing) OnReplacing("Nowy");
  Step step = WholeStep("Nowy");
  SwapWithTables(step.whole->story);
  // Must run before the page and fields are emptied, because it reads them, and before this step
  // is recorded, so that undo meets "Nowy" first and the typing second.
  CommitTypingInto(step.whole->story);
  // The tables, the title, the author and CurrentEvent start again; the
  // state-saving flag and the count stay as they were.
  StateSavingFlag = step.whole->story.stateSavingFlag;
  EventCount = step.whole->story.eventCount;
  StartAfresh();
  projectPath_.clear();
  fields_ = {};
  recorded_.reset();
  Record(std::move(step));
  Delta({{}, true, {}});
  Show(Shown::Story);
  Tell(StoryChange::Emptied);
}

void EditingDocument::StartAfresh() {
  page_ = {};
  typed_ = false;
  editsUntold_ = false;
}

void EditingDocument::Open(const StoryFormat& format, const std::string& path) {
  if (format.plays) {
    OpenToPlay(format, path);
  } else {
    OpenToEdit(format, path, "Otwórz " + std::filesystem::path(path).filename().string(), true);
  }
}

void EditingDocument::Restore(const std::string& path) {
  OpenToEdit(kProjectFormat, path, "Przywrócenie niezapisanej historii", false);
}

void EditingDocument::OpenCopy(const StoryFormat& format, const std::string& path, std::string description) {
  if (format.plays) {
    OpenToPlay(format, path);
  } else {
    OpenToEdit(format, path, std::move(description), false);
  }
}

void EditingDocument::OpenToEdit(const StoryFormat& format, const std::string& path, std::string description,
                                 bool project) {
  if (OnReplacing) OnReplacing(description);
  Step step = WholeStep(std::move(description));
  // The story goes into the step, which leaves the tables empty for the reader.
  SwapWithTables(step.whole->story);
  if (project && OnReadingProject) OnReadingProject(path);
  try {
    format.read(path);
  } catch (...) {
    // A file that fails part-way must not replace the story being edited.
    ClearStory();
    // The page, the fields and the history are still untouched here, so returning the tables is
    // enough to undo the failed opening.
    SwapWithTables(step.whole->story);
    throw;
  }
  CommitTypingInto(step.whole->story);
  // A flag equal to neither constant leaves the check box as it stood before.
  if (StateSavingFlag == kStateSavingOff) {
    fields_.stateSaving = false;
  } else if (StateSavingFlag == kStateSavingOn) {
    fields_.stateSaving = true;
  }
  fields_.title = GameTitle;
  fields_.author = GameAuthor;
  recorded_.reset();
  // Absolute: a dialog may change the working folder before the next save.
  projectPath_ = project ? std::filesystem::absolute(path).string() : std::string();
  CurrentEvent = 1;
  StartAfresh();
  page_ = PageOf(CurrentEvent);
  Record(std::move(step));
  Delta({{}, true, project ? path : std::string()});
  Show(Shown::Story);
  Tell(StoryChange::Replaced);
}

void EditingDocument::OpenToPlay(const StoryFormat& format, const std::string& path) {
  // Playing records no step: the stash keeps the story, while page_ and fields_ keep typing not
  // yet committed.
  StashStory();
  SavedEvent = CurrentEvent;
  ClearStory();
  try {
    format.read(path);
  } catch (...) {
    // The editor stays shown, so it takes its story back at once.
    RestoreStory();
    CurrentEvent = SavedEvent;
    throw;
  }
  // Set before OnPlay, so that Undo, Redo, GoToStep and Replace already do nothing when the player
  // is called.
  playing_ = true;
  if (OnPlay) OnPlay();
}

void EditingDocument::CommitForSave() {
  CommitPage();
  // Counted after the commit, since the page just stored may itself be the last used event.
  EventCount = LastUsedEvent();
}

void EditingDocument::Save(const StoryFormat& format, const std::string& path) {
  if (OnSaving) OnSaving(path);
  // If this throws, projectPath_ keeps its old value and SavedAsProject is not told.
  SaveStory(format, path, fields_.title, fields_.author, fields_.stateSaving);
  // A game file cannot be opened for editing again, so only a project keeps the work.
  if (format.plays) return;
  projectPath_ = std::filesystem::absolute(path).string();
  Tell(StoryChange::SavedAsProject);
}

void EditingDocument::SaveAgain() {
  // A copy, so that the target stays the same through the commit's callbacks and Save's own
  // assignment to projectPath_.
  const std::string path = projectPath_;
  CommitForSave();
  Save(kProjectFormat, path);
}

ReplaceRefused::ReplaceRefused()
    : std::runtime_error(
          "Tekst zamiany ma znak, kt\xF3rego pliki historii nie przenios\xB9 (koniec wiersza albo znak spoza "
          "Windows-1250)") {}

std::size_t EditingDocument::Replace(const std::vector<TextMatch>& chosen, const std::string& with) {
  if (playing_) return 0;
  if (!CarriedInStoryFiles(with)) throw ReplaceRefused();
  CommitPage();
  std::vector<TextMatch> matches = chosen;
  // The loops below rely on this order: matches in one text stand together with rising starts, and
  // all slots of one event are neighbours.
  std::sort(matches.begin(), matches.end(), [](const TextMatch& a, const TextMatch& b) {
    return std::tie(a.event, a.slot, a.start) < std::tie(b.event, b.slot, b.start);
  });
  Step step;
  step.fields = fields_;
  step.shown = CurrentEvent;
  // Title and author are replaced in this copy, so fields_ stays as it was until at least one
  // match is known to count.
  StoryFields fields = fields_;
  std::size_t replaced = 0;
  for (auto group = matches.begin(); group != matches.end();) {
    const auto end = std::find_if(group, matches.end(), [&](const TextMatch& m) {
      return m.event != group->event || m.slot != group->slot;
    });
    const bool inStory = group->event != 0;
    if (inStory && (!IsStoredEvent(group->event) || group->slot < 0 || group->slot >= kSlots)) {
      group = end;
      continue;
    }
    std::string& text = inStory ? EventTexts(group->event, group->slot)
                                : (group->slot == kTitleSlot ? fields.title : fields.author);
    std::string result;
    std::size_t from = 0;
    for (auto match = group; match != end; ++match) {
      // A match that overlaps the one before or lies beyond the text is none of this story's.
      if (match->length == 0 || match->start < from || match->start + match->length > text.size()) continue;
      // Starts refer to the old text, so earlier replacements do not shift later ones. In "abcabc"
      // with "bc" replaced by "x", the matches at 1 and 4 give "ax", then "axax", with from going
      // from 0 to 3 to 6.
      result.append(text, from, match->start - from);
      result += with;
      from = match->start + match->length;
      ++replaced;
    }
    // An accepted match has a length above 0, so from is still 0 only when none was accepted and
    // the text stays as it is.
    if (from > 0) {
      result.append(text, from);
      // Comparing with the last entry is enough because of the sort. The cells are copied once per
      // event, before its first text changes; a copy taken at a later slot would already hold
      // replaced text.
      if (inStory && (step.events.empty() || step.events.back().event != group->event)) {
        step.events.push_back({group->event, CellsOf(group->event)});
      }
      text = std::move(result);
    }
    group = end;
  }
  if (replaced == 0) return 0;
  fields_ = std::move(fields);
  recorded_.reset();
  step.description = "Zamiana, miejsc: " + std::to_string(replaced);
  StoryDelta delta;
  // Collected before the step is moved into the history.
  for (const Step::EventChange& change : step.events) delta.events.push_back(change.event);
  Record(std::move(step));
  Delta(std::move(delta));
  page_ = PageOf(CurrentEvent);
  typed_ = false;
  Show(Shown::Story);
  Tell(StoryChange::Edited);
  return replaced;
}

void EditingDocument::CommitTyping() {
  // A ConvertError from this commit ends an undo, redo or jump before any step is exchanged.
  if (typed_ || FieldsTyped()) CommitPage();
}

void EditingDocument::Undo() {
  if (playing_) return;
  CommitTyping();
  if (!history_.CanUndo()) return;
  // After the swap the step holds the state just left, which is what Redo needs. The history's
  // position moves only afterwards, because ToUndo depends on it.
  Exchange(history_.ToUndo());
  history_.Undone();
  Changed();
}

void EditingDocument::Redo() {
  if (playing_) return;
  CommitTyping();
  if (!history_.CanRedo()) return;
  Exchange(history_.ToRedo());
  history_.Redone();
  Changed();
}

void EditingDocument::GoToStep(std::size_t done) {
  if (playing_) return;
  const std::size_t doneBefore = history_.Done();
  const std::size_t stepsBefore = history_.Steps().size();
  CommitTyping();
  // The typing's own step dropped the steps that could have been redone.
  if (history_.Steps().size() != stepsBefore && done > doneBefore) return;
  // With 4 steps of which 3 are done, pending typing takes the place of step 4 and the count stays
  // 4. The test above then lets a jump to 4 through, and this one stops it because 4 are already
  // done.
  if (done > history_.Steps().size() || done == history_.Done()) return;
  // Steps are crossed one at a time, since an event step holds only its own change. The changes
  // gather in exchanged_ and are told once at the end.
  while (history_.Done() > done) {
    Exchange(history_.ToUndo());
    history_.Undone();
  }
  while (history_.Done() < done) {
    Exchange(history_.ToRedo());
    history_.Redone();
  }
  Changed();
}

void EditingDocument::Exchange(Step& step) {
  std::swap(fields_, step.fields);
  recorded_.reset();
  if (step.whole) {
    SwapWithTables(step.whole->story);
    // Swapped, not reread from the tables: the page may hold a typed number that did not convert
    // and so never reached them.
    std::swap(page_, step.whole->page);
    std::swap(projectPath_, step.whole->projectPath);
    exchanged_.whole = true;
  } else {
    for (Step::EventChange& change : step.events) {
      SwapCells(change.event, change.cells);
      // A jump over several steps can list the same event more than once.
      exchanged_.events.push_back(change.event);
    }
    // step.shown is not swapped, so undo and redo of an event step both lead to the same event.
    // The page is read after the cells are exchanged, so it shows their new state.
    CurrentEvent = step.shown;
    page_ = PageOf(CurrentEvent);
  }
  typed_ = false;
  editsUntold_ = false;
}

void EditingDocument::Changed() {
  // Emptied before the callback runs, so the next undo or redo starts with a fresh delta.
  Delta(std::exchange(exchanged_, {}));
  Show(Shown::Story);
  Tell(StoryChange::Edited);
  // Moving through the history records nothing, so the call in Record does not cover it.
  if (OnHistoryChanged) OnHistoryChanged();
}

void EditingDocument::Record(Step step) {
  step.time = std::time(nullptr);
  history_.Record(std::move(step));
  if (OnHistoryChanged) OnHistoryChanged();
}

void EditingDocument::Show(Shown what) {
  // Calling an empty std::function throws std::bad_function_call, so the callbacks are tested
  // first and a document works with none of them set.
  if (OnShow) OnShow(what);
}

void EditingDocument::Delta(StoryDelta delta) {
  if (OnStoryDelta) OnStoryDelta(delta);
}

void EditingDocument::Tell(StoryChange change) {
  if (OnStoryChanged) OnStoryChanged(change);
}

}  // namespace talevorn
