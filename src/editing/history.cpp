/*
 * Keeps steps_ and sizes_ in parallel, with done_ dividing what can be undone from what can be
 * redone and bytes_ holding the sum of sizes_. Recording drops the redoable tail; recording and
 * exchanging both measure the step again and then trim from the oldest end.
 */
#include "editing/history.h"

#include <utility>

namespace talevorn {
namespace {

std::size_t TextBytes(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() : 0;
}

}  // namespace

std::size_t Step::Bytes() const {
  std::size_t bytes = sizeof(Step) + TextBytes(description) + TextBytes(fields.title) + TextBytes(fields.author);
  for (const EventChange& change : events) bytes += sizeof(change.event) + change.cells.Bytes();
  if (whole) {
    // story.Bytes() counts the WholeStory object itself, which sizeof(Whole) also includes, so it
    // is taken off once.
    bytes += sizeof(Whole) - sizeof(WholeStory) + whole->story.Bytes() + TextBytes(whole->projectPath);
    for (const std::string& text : whole->page.texts) bytes += TextBytes(text);
  }
  return bytes;
}

void History::Record(Step step) {
  while (steps_.size() > done_) {
    bytes_ -= sizes_.back();
    steps_.pop_back();
    sizes_.pop_back();
  }
  sizes_.push_back(step.Bytes());
  bytes_ += sizes_.back();
  steps_.push_back(std::move(step));
  ++done_;
  KeepWithinBounds();
}

void History::Exchanged(std::size_t index) {
  const std::size_t size = steps_[index].Bytes();
  bytes_ = bytes_ - sizes_[index] + size;
  sizes_[index] = size;
  KeepWithinBounds();
}

// A step above the bound removes even itself: one of 70 MiB, just recorded, empties the history.
void History::KeepWithinBounds() {
  // Only a done step can go: the steps after it still lead from its end.
  while (bytes_ > kHistoryBytes && done_ > 0) {
    bytes_ -= sizes_.front();
    steps_.pop_front();
    sizes_.pop_front();
    --done_;
  }
}

}  // namespace talevorn
