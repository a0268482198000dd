/*
 * Moves one event between the story tables, a detached EventCells value and an EventPage whose
 * number fields are still text. The two commits into the tables share one loop and differ only in
 * the converter they pass: the strict one lets ConvertError out, the lenient one turns it into 0.
 * Slot 0 has numbers in the cells but none on the page, so commits leave those numbers alone while
 * copies, comparisons and swaps of cells include them.
 */
#include "editing/event_page.h"

#include "editing/number_conversion.h"
#include "model/story.h"

namespace talevorn {
namespace {

std::int32_t LenientNumber(const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const ConvertError&) {
    return 0;
  }
}

// Straight into the tables, which keep what was stored even when a field
// fails: no copy of the event's texts is made on the way.
void CommitWith(std::int32_t e, const EventPage& page, std::int32_t (*convert)(const std::string&)) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // The comparison spares rewriting a long text that has not changed.
    if (EventTexts(e, slot) != page.texts[slot]) EventTexts(e, slot) = page.texts[slot];
  }
  for (int option = 1; option <= kOptions; ++option) {
    // Clearing is a pass of its own, finished before the first conversion. If option 3's second
    // field throws, the fields before it hold their new values and no old number survives after
    // it.
    for (int field = 1; field <= kFields; ++field) EventNumbers(e, option, field) = 0;
  }
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::string& text = page.numbers[option][field - 1];
      if (!text.empty()) EventNumbers(e, option, field) = convert(text);
    }
  }
}

}  // namespace

bool EventCells::Empty() const {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!texts[slot].empty()) return false;
    for (std::int32_t number : numbers[slot]) {
      if (number != 0) return false;
    }
  }
  return true;
}

std::size_t EventCells::Bytes() const {
  std::size_t bytes = sizeof(EventCells);
  for (const std::string& text : texts) {
    // A short string lives inside its own object, which sizeof has already counted; only a
    // capacity above that of an empty string means a separate allocation.
    if (text.capacity() > std::string().capacity()) bytes += text.capacity();
  }
  return bytes;
}

EventCells CellsOf(std::int32_t e) {
  EventCells cells;
  for (int slot = 0; slot < kSlots; ++slot) {
    cells.texts[slot] = EventTexts(e, slot);
    // Fields count from 1 in the tables and from 0 in the arrays, hence the shift by one here and
    // in the other loops.
    for (int field = 1; field <= kFields; ++field) cells.numbers[slot][field - 1] = EventNumbers(e, slot, field);
  }
  return cells;
}

bool SameCells(std::int32_t e, const EventCells& cells) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (EventTexts(e, slot) != cells.texts[slot]) return false;
    for (int field = 1; field <= kFields; ++field) {
      if (EventNumbers(e, slot, field) != cells.numbers[slot][field - 1]) return false;
    }
  }
  return true;
}

// Replays a strict commit without writing anything and answers true at the first text or number
// that would differ. An empty field counts as 0, just as the commit stores it.
bool CommitChanges(std::int32_t e, const EventPage& page) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (EventTexts(e, slot) != page.texts[slot]) return true;
  }
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::string& text = page.numbers[option][field - 1];
      std::int32_t number = 0;
      try {
        if (!text.empty()) number = StrToInt(text);
      } catch (const ConvertError&) {
        return true;
      }
      if (EventNumbers(e, option, field) != number) return true;
    }
  }
  return false;
}

// Strings trade buffers instead of being copied, so a second call with the same cells puts both
// sides back.
void SwapCells(std::int32_t e, EventCells& cells) {
  for (int slot = 0; slot < kSlots; ++slot) {
    EventTexts(e, slot).swap(cells.texts[slot]);
    for (int field = 1; field <= kFields; ++field) std::swap(EventNumbers(e, slot, field), cells.numbers[slot][field - 1]);
  }
}

EventPage PageOf(std::int32_t e) {
  EventPage page;
  for (int slot = 0; slot < kSlots; ++slot) page.texts[slot] = EventTexts(e, slot);
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::int32_t number = EventNumbers(e, option, field);
      // Zero and negative numbers both become blank fields, so a stored -1 comes back as 0 once
      // this page is committed.
      if (number > 0) page.numbers[option][field - 1] = std::to_string(number);
    }
  }
  return page;
}

void CommitCells(EventCells& cells, const EventPage& page, std::int32_t (*convert)(const std::string&)) {
  cells.texts = page.texts;
  for (int option = 1; option <= kOptions; ++option) cells.numbers[option] = {};
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::string& text = page.numbers[option][field - 1];
      if (!text.empty()) cells.numbers[option][field - 1] = convert(text);
    }
  }
}

void CommitInto(std::int32_t e, const EventPage& page) { CommitWith(e, page, StrToInt); }

void CommitLeniently(std::int32_t e, const EventPage& page) { CommitWith(e, page, LenientNumber); }

EventCells LenientCells(std::int32_t e, const EventPage& page) {
  // Starting from the stored cells carries over slot 0's numbers, which CommitCells does not set.
  EventCells cells = CellsOf(e);
  CommitCells(cells, page, LenientNumber);
  return cells;
}

}  // namespace talevorn
