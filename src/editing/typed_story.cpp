/*
 * Lays the typed page, title and author over the committed story on construction and restores what
 * was there on destruction.
 */
#include "editing/typed_story.h"

#include <utility>

#include "model/story.h"

namespace talevorn {

TypedStory::TypedStory(const EditingDocument& document) {
  if (document.Playing() || !IsStoredEvent(CurrentEvent)) return;
  event_ = CurrentEvent;
  committed_ = CellsOf(event_);
  CommitLeniently(event_, document.Page());
  title_ = std::exchange(GameTitle, document.Fields().title);
  author_ = std::exchange(GameAuthor, document.Fields().author);
}

TypedStory::~TypedStory() {
  if (event_ == 0) return;
  // The restore goes by the remembered event_, so it reaches the right event even if CurrentEvent
  // has moved meanwhile.
  SwapCells(event_, committed_);
  GameTitle = std::move(title_);
  GameAuthor = std::move(author_);
}

}  // namespace talevorn
