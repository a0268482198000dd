#pragma once

// The whole story as "Nowy" and "Otwórz" replace it: the tables' used events
// and the variables the readers set. Swapping it with the tables is one
// pass over the used events that copies no text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/event_page.h"

namespace talevorn {

struct WholeStory {
  std::vector<EventCells> events;  // events 1..size(); every later event is empty
  std::string gameTitle, gameAuthor, stateSavingFlag;
  std::int32_t eventCount = 0;
  std::int32_t currentEvent = 1;

  std::size_t Bytes() const;
};

// The highest event with any text or any number other than 0; 0 for none.
std::int32_t LastNonEmptyEvent();

// Exchanges the story in the tables and variables with `story`.
void SwapWithTables(WholeStory& story);

}  // namespace talevorn
