/*
 * Builds the message from the limit constant, so the text follows a change of it.
 */
#include "editor/event_number_error.h"

#include <string>

#include "model/story_limits.h"
#include "toolkit/text.h"

namespace talevorn {

EventNumberError::EventNumberError()
    : std::runtime_error(tk::Ansi("Numer zdarzenia musi leżeć między 1 a ") + std::to_string(kEditorEvents)) {}

}  // namespace talevorn
