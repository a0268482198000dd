#include <cstdint>
#include <string>
#include <utility>

#include "editor/editor_window.h"
#include "editor/event_number_error.h"
#include "editor/event_page_fields.h"
#include "editor/number_conversion.h"
#include "model/story.h"

namespace talevorn {
namespace {

// Stores the value into the cell; whether that changed it.
template <typename Cell, typename Value>
bool Stored(Cell& cell, Value&& value) {
  if (cell == value) return false;
  cell = std::forward<Value>(value);
  return true;
}

// Events below 1 have no room in the tables, and the up-down cannot show them.
void CheckEditorEvent(std::int32_t e) {
  if (e < 1 || e > kEditorEvents) throw EventNumberError();
}

}  // namespace

tk::Edit& TForm1::CaptionField(int option) { return this->*RowOfOption(option).caption; }

tk::Edit& TForm1::NumberField(int option, int field) { return this->*RowOfOption(option).numbers[field - 1]; }

// Each cell tells whether it changed as it is stored: a copy of the page to
// compare with afterwards would cost as much as its texts, which may be long.
void TForm1::CommitPage() {
  const std::int32_t e = CurrentEvent;
  bool changed = Stored(EventTexts(e, 0), Memo1.Text());
  for (int option = 1; option <= kOptions; ++option) {
    changed |= Stored(EventTexts(e, option), CaptionField(option).Text());
  }
  // In field order; a failing field leaves itself and every later one at 0,
  // and what was stored before it stays stored.
  for (int option = 1; option <= kOptions; ++option) {
    for (int field = 1; field <= kFields; ++field) {
      const std::string text = NumberField(option, field).Text();
      std::int32_t number = 0;
      try {
        if (!text.empty()) number = StrToInt(text);
      } catch (...) {
        for (int o = option; o <= kOptions; ++o) {
          for (int f = o == option ? field : 1; f <= kFields; ++f) changed |= Stored(EventNumbers(e, o, f), 0);
        }
        editsUntold_ = editsUntold_ || changed;
        throw;
      }
      changed |= Stored(EventNumbers(e, option, field), number);
    }
  }
  editsUntold_ = editsUntold_ || changed;
}

void TForm1::LoadPage() {
  const std::int32_t e = CurrentEvent;
  Memo1.SetText(EventTexts(e, 0));
  for (int option = 1; option <= kOptions; ++option) CaptionField(option).SetText(EventTexts(e, option));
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
  CommitPage();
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
  MoveToNumber(StrToInt(Edit51.Text()));
}

void TForm1::GoToEvent(std::int32_t e) {
  CommitPageAndTell();
  MoveToNumber(e);
  Edit51.SetText(std::to_string(e));
}

void TForm1::MoveToNumber(std::int32_t e) {
  CheckEditorEvent(e);
  CurrentEvent = e;
  UpDown1.SetPosition(CurrentEvent);
  LoadPage();
}

}  // namespace talevorn
