#pragma once

#include <string>

#include "check/story_check.h"
#include "cli/text_encoding.h"

namespace talevorn::cli {

// One finding as a UTF-8 line without its line end. With texts (a project
// file), the start of the event's text or of the option's caption follows its
// number; a game file's texts stay hidden, so without them only numbers show.
std::string FindingLine(const check::Finding& finding, bool withTexts, const ReplacingRecoder& storyToUtf8);

}  // namespace talevorn::cli
