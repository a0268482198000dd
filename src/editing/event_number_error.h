#pragma once

#include <cstdint>
#include <stdexcept>

namespace talevorn {

// An event number typed into "Nr zdarzenia" that the editor does not reach
// (outside 1..9999): the user's mistake, shown by the error display.
class EventNumberError : public std::runtime_error {
 public:
  // "Numer zdarzenia musi leżeć między 1 a 9999" in Windows-1250.
  EventNumberError();
};

// Events below 1 have no room in the tables, and the up-down cannot show them.
void CheckEditorEvent(std::int32_t e);

}  // namespace talevorn
