#pragma once

// The failures a reader may end with, and how a check runs a reader.

#include <cstdint>
#include <optional>

#include "files/file_error.h"
#include "finding.h"

namespace talevorn::fuzz {

// A file failure must be one the error display knows: codes 2, 3, 4, 5, 100,
// 101 and 106 with their own messages, any other system code as
// "I/O error N", or the readers' refusal of a count above 10000.
void RequireKnownFileError(const FileError& error);
bool IsInvalidNumericInput(const FileError& error);
bool IsCountRefusal(const FileError& error, std::int32_t count);

// Runs a reader. A file failure is checked and handed back; anything else
// that escapes (std::out_of_range from a table index outside the tables
// above all) is a finding.
template <typename Read>
std::optional<FileError> Attempt(Read&& read) {
  try {
    read();
    return std::nullopt;
  } catch (const FileError& error) {
    RequireKnownFileError(error);
    return error;
  } catch (...) {
    Finding("an exception other than a file failure escaped");
  }
}

}  // namespace talevorn::fuzz
