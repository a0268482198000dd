#pragma once

// The story as the author sees it, for what only shows or checks it: while
// this lives, the page as typed stands in the tables at CurrentEvent (a
// number that does not convert as 0) and the title and author as typed in
// GameTitle and GameAuthor; the committed story comes back when it goes.
// Nothing is laid over a game being played.

#include <cstdint>
#include <string>

#include "editing/editing_document.h"

namespace talevorn {

class TypedStory {
 public:
  explicit TypedStory(const EditingDocument& document);
  ~TypedStory();
  TypedStory(const TypedStory&) = delete;
  TypedStory& operator=(const TypedStory&) = delete;

 private:
  std::int32_t event_ = 0;  // 0: nothing laid over
  EventCells committed_;
  std::string title_, author_;
};

}  // namespace talevorn
