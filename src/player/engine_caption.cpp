/*
 * Joins title and author into a caption, leaving out the separator when either is empty; both
 * empty gives an empty caption.
 */
#include "model/story.h"
#include "player/engine.h"

namespace talevorn::player {

std::string PlayerCaption(const std::string& title, const std::string& author) {
  if (title.empty()) return author.empty() ? std::string() : kAuthorOnlyPrefix + author;
  return author.empty() ? title : title + kTitleAuthorSeparator + author;
}

bool StateSavingShown(const std::string& flag) { return flag == kStateSavingOn; }

}  // namespace talevorn::player
