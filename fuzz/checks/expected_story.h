#pragma once

// What a project or game file should leave in memory, as the independent
// reading (reference_lines.h) finds it, and the comparison with the tables.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/file_error.h"

namespace talevorn::fuzz {

struct ExpectedEvent {
  std::array<std::string, 9> texts;      // slots 0..8
  std::array<std::int32_t, 40> numbers{};  // option 1..8, field 1..5, in file order
};

struct ExpectedStory {
  enum class End { Read, InvalidNumber, TooManyEvents };
  End end = End::Read;
  std::optional<std::int32_t> count;  // the count line, once it has been read
  std::vector<ExpectedEvent> events;  // events 1.. as far as the file was read
  bool tailRead = false;              // title, author and flag lines reached
  std::string title, author, flag;
};

// Readies memory for a read of a file with this expectation: empties the
// events an earlier input may have filled (far cheaper than ClearStory's
// sweep over all 10000, and the same for a reader), puts a canary into the
// first and the last event that this file cannot reach, and marks the
// variables the reader sets.
void PrepareRead(const ExpectedStory& story);

// Compares the outcome of the read (a failure or none) and everything it set
// with the expectation: the events it can reach, the canaries beyond them,
// EventCount, and title, author and flag (or their marks when the reader
// stopped before them).
void RequireRead(const std::optional<FileError>& error, const ExpectedStory& story);

}  // namespace talevorn::fuzz
