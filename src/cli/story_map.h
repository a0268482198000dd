#pragma once

#include <string>

#include "cli/text_encoding.h"

namespace talevorn::cli {

// The story in the tables as a Graphviz DOT graph in UTF-8: one node per used
// event, one that "Zapisz" keeps (its number and the start of its text), a
// dotted node for each other event an option leads to, and one edge per option with a caption and a
// target in the tables, labelled with the caption (unless edgeLabels is
// false) and dashed when the option has conditions. The nodes are ranked by
// how many options from event 1 it takes to reach them. The graph is
// labelled with the player's caption.
std::string StoryMapDot(const ReplacingRecoder& storyToUtf8, bool edgeLabels = true);

}  // namespace talevorn::cli
