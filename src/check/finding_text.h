#pragma once

// The one wording of the checker's findings, in UTF-8, for every front end.

#include <string>

#include "check/story_check.h"

namespace talevorn::check {

// The name the editor's headings give number field 1..5.
std::string FieldName(int field);

// What was found, without the place: an event's or an option's finding reads
// after its event and option ("prowadzi do zdarzenia 5, …"); a finding of
// the story as a whole is a sentence of its own ("Tytuł ma bajt …").
std::string FindingText(const Finding& finding);

}  // namespace talevorn::check
