#include "editing/event_number_error.h"

#include <string>

#include "model/story_limits.h"

namespace talevorn {

// "Numer zdarzenia musi leżeć między 1 a " in Windows-1250.
EventNumberError::EventNumberError()
    : std::runtime_error("Numer zdarzenia musi le\xBF" "e\xE6 mi\xEA"
                         "dzy 1 a " +
                         std::to_string(kEditorEvents)) {}

void CheckEditorEvent(std::int32_t e) {
  if (e < 1 || e > kEditorEvents) throw EventNumberError();
}

}  // namespace talevorn
