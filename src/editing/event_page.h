#pragma once

// The event page as the author typed it, and the cells of one event in the
// tables: CommitPage copies the one into the other, LoadPage the other way.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/story_limits.h"

namespace talevorn {

// The page's fields as typed: slot 0 the event's text, slot o (1..8) option
// o's caption; numbers[o][field - 1] option o's number fields, slot 0 unused.
struct EventPage {
  std::array<std::string, kSlots> texts;
  std::array<std::array<std::string, kFields>, kSlots> numbers;
  bool operator==(const EventPage&) const = default;
};

// Every text and number of one event, slot 0's numbers included.
struct EventCells {
  std::array<std::string, kSlots> texts;
  std::array<std::array<std::int32_t, kFields>, kSlots> numbers{};
  bool operator==(const EventCells&) const = default;
  bool Empty() const;
  // What the cells hold in memory, for the history's bounds.
  std::size_t Bytes() const;
};

EventCells CellsOf(std::int32_t e);
// Whether event e in the tables holds exactly the cells, compared in place:
// a page's texts may be many megabytes, and a copy would cost as much again.
bool SameCells(std::int32_t e, const EventCells& cells);
// Whether committing the page would leave event e as it stands; true for a
// page with a number field that does not convert, whose commit fails.
bool CommitChanges(std::int32_t e, const EventPage& page);
// Swaps the cells with those of event e in the tables.
void SwapCells(std::int32_t e, EventCells& cells);

// The page of event e as LoadPage shows it: numbers above 0 in decimal, the
// others as empty fields.
EventPage PageOf(std::int32_t e);
// CommitPage into the cells of an event, each number field converted by
// `convert` in field order; a field that fails leaves itself and every later
// number at 0.
void CommitCells(EventCells& cells, const EventPage& page, std::int32_t (*convert)(const std::string&));
// CommitPage into event e, in place: the texts as they stand, the forty
// numbers set to 0, then each non-empty number field converted in field
// order. A field that fails the conversion throws ConvertError, leaving itself
// and every later number at 0.
void CommitInto(std::int32_t e, const EventPage& page);
// As CommitInto, but a field that does not convert stands as 0: the story as
// it would be if the page were committed now, for what only shows it.
void CommitLeniently(std::int32_t e, const EventPage& page);
// The cells event e would have with the page committed so, the tables left as they are.
EventCells LenientCells(std::int32_t e, const EventPage& page);

}  // namespace talevorn
