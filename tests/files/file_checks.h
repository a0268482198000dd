#pragma once

// What the story-file tests look at in a written file and in the tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talevorn::testing {

// The lines of a file cut at CR LF; the last, empty piece after the final CR LF is dropped.
std::vector<std::string> CrLfLines(std::string_view bytes);

// Expects events 1..lastEvent of the story tables to equal what StashStory put aside.
void ExpectTablesEqualStash(std::int32_t lastEvent);

}  // namespace talevorn::testing
