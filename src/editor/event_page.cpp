/*
 * Moves one event between the page's fields and the story tables, and carries out moves from event
 * to event. A move commits the page, then changes CurrentEvent, then loads the new page; the order
 * matters because CommitPage and LoadPage both work on CurrentEvent. The stored cells are compared
 * before and after a commit to decide whether an edit is to be told. A failed conversion or a
 * refused number throws and leaves CurrentEvent where it was.
 */
#include <array>
#include <cstdint>
#include <string>

#include "editor/editor_window.h"
#include "editor/event_number_error.h"
#include "editor/event_page_fields.h"
#include "editor/number_conversion.h"
#include "model/story.h"

namespace talevorn {
namespace {

// The nine texts and forty numbers of one event, as the page would store them.
struct PageCells {
  std::array<std::string, kSlots> texts;
  std::array<std::array<std::int32_t, kFields>, kSlots> numbers;
  bool operator==(const PageCells&) const = default;
};

PageCells PageCellsOf(std::int32_t e) {
  // Cleared at the start because row 0 of numbers is never filled, yet the comparison reads it.
  PageCells cells{};
  for (int slot = 0; slot < kSlots; ++slot) {
    cells.texts[slot] = EventTexts(e, slot);
    if (slot == 0) continue;
    for (int field = 1; field <= kFields; ++field) cells.numbers[slot][field - 1] = EventNumbers(e, slot, field);
  }
  return cells;
}

// Events below 1 have no room in the tables, and the up-down cannot show them.
void CheckEditorEvent(std::int32_t e) {
  if (e < 1 || e > kEditorEvents) throw EventNumberError();
}

}  // namespace

tk::Edit& TForm1::CaptionField(int option) { return this->*RowOfOption(option).caption; }

tk::Edit& TForm1::NumberField(int option, int field) { return this->*RowOfOption(option).numbers[field - 1]; }

void TForm1::CommitPage() {
  const std::int32_t e = CurrentEvent;
  EventTexts(e, 0) = Memo1.Text();
  for (int option = 1; option <= kOptions; ++option) EventTexts(e, option) = CaptionField(option).Text();
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) EventNumbers(e, option, field) = 0;
  }
  // In field order; a failing field leaves itself and every later one at 0.
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::string text = NumberField(option, field).Text();
      // An empty field keeps its 0. Typed "12", "" and "abc" store 12 and 0, then StrToInt throws
      // at the third.
      if (!text.empty()) EventNumbers(e, option, field) = StrToInt(text);
    }
  }
}

void TForm1::LoadPage() {
  const std::int32_t e = CurrentEvent;
  Memo1.SetText(EventTexts(e, 0));
  for (int option = 1; option <= kOptions; ++option) CaptionField(option).SetText(EventTexts(e, option));
  // The loop below writes only numbers above 0, so without this the previous event's numbers would
  // remain in the other fields.
  EmptyNumberFields();
  // Zero and negative numbers show as an empty field.
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::int32_t number = EventNumbers(e, option, field);
      if (number > 0) NumberField(option, field).SetText(std::to_string(number));
    }
  }
}

void TForm1::EmptyNumberFields() {
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) NumberField(option, field).SetText("");
  }
}

void TForm1::EmptyPage() {
  Memo1.SetText("");
  for (int option = 1; option <= kOptions; ++option) CaptionField(option).SetText("");
  EmptyNumberFields();
}

void TForm1::CommitPageAndTell() {
  const std::int32_t e = CurrentEvent;
  const PageCells before = PageCellsOf(e);
  try {
    CommitPage();
  } catch (...) {
    // What it stored before the failing field is in the story all the same.
    editsUntold_ = editsUntold_ || PageCellsOf(e) != before;
    throw;
  }
  editsUntold_ = editsUntold_ || PageCellsOf(e) != before;
  // Also true after an earlier commit that failed part-way, so its edits are told now even if this
  // commit changed nothing. The flag is cleared before Tell, so a commit made by the listener
  // finds nothing pending.
  if (editsUntold_) {
    editsUntold_ = false;
    Tell(StoryChange::Edited);
  }
}

void TForm1::UpDown1Click() {
  Edit51.SetText(std::to_string(UpDown1.Position()));
  CommitPageAndTell();
  CurrentEvent = UpDown1.Position();
  LoadPage();
}

void TForm1::Edit51KeyDown(int key) {
  if (key != tk::kKeyEnter) return;
  CommitPageAndTell();
  // The commit stands even when this throws: with "0" typed, the page is stored and the same event
  // stays.
  MoveToNumber(StrToInt(Edit51.Text()));
}

void TForm1::GoToEvent(std::int32_t e) {
  CommitPageAndTell();
  MoveToNumber(e);
  // Set last, so a refused number leaves Edit51 as it was.
  Edit51.SetText(std::to_string(e));
}

void TForm1::MoveToNumber(std::int32_t e) {
  CheckEditorEvent(e);
  CurrentEvent = e;
  UpDown1.SetPosition(CurrentEvent);
  LoadPage();
}

}  // namespace talevorn
