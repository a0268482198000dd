#pragma once

// The editing history: every change to the story as one step, oldest first,
// and how many of them are done; those after are what redo brings back. A
// step holds the other side of its change (what undo puts back, and once
// undone what redo puts back), so undo and redo are the same exchange.
//
// Bounds: the newest steps are kept while together they hold at most
// kHistoryBytes (a step counts what it holds, a whole story its size); the
// oldest go first. A page step of ordinary texts holds a few KiB, so well
// over the last thousand of them are kept.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/event_page.h"
#include "editing/story_fields.h"
#include "editing/whole_story.h"

namespace talevorn {

inline constexpr std::size_t kHistoryBytes = std::size_t{64} << 20;

struct Step {
  std::time_t time = 0;
  std::string description;  // UTF-8: "Zdarzenie 12: tekst, opcja 3", "Nowy", "Otwórz las.prj"
  StoryFields fields;
  // A committed page or a replace: the events it changed with their cells,
  // and the event the page shows once it is undone or redone.
  struct EventChange {
    std::int32_t event;
    EventCells cells;
  };
  std::vector<EventChange> events;
  std::int32_t shown = 0;
  // "Nowy" and "Otwórz": the whole story, the page as it was typed and the
  // project file it belongs to.
  struct Whole {
    WholeStory story;
    EventPage page;
    std::string projectPath;
  };
  std::unique_ptr<Whole> whole;

  std::size_t Bytes() const;
};

class History {
 public:
  // The step becomes the newest done one; what could have been redone goes.
  void Record(Step step);
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The step that undo (redo) exchanges; the caller exchanges it, then
  // calls Exchanged.
  Step& ToUndo() { return steps_[done_ - 1]; }
  Step& ToRedo() { return steps_[done_]; }
  void Undone() { --done_; Exchanged(done_); }
  void Redone() { ++done_; Exchanged(done_ - 1); }

  const std::deque<Step>& Steps() const { return steps_; }
  std::size_t Done() const { return done_; }
  std::size_t Bytes() const { return bytes_; }

 private:
  void Exchanged(std::size_t index);
  void KeepWithinBounds();

  std::deque<Step> steps_;
  std::deque<std::size_t> sizes_;  // each step's Bytes() when last counted
  std::size_t done_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace talevorn
