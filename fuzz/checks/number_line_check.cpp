#include <cstdint>
#include <string>

#include "files/story_file.h"
#include "finding.h"
#include "input_checks.h"
#include "known_failures.h"
#include "read_border.h"
#include "reference_lines.h"

namespace talevorn::fuzz {
void CheckNumberLines(std::string_view input) {
  // Blanks before the first number are skipped by its read.
  const std::string file = AcrossReadBorder(input, ' ');
  const std::string path = ScratchPath("numbers.txt");
  WriteScratch(path, file);

  ReferenceLines expected(file);
  Require(!Attempt([&] { OpenForReading(path); }), "an existing file cannot be opened");
  // Every read consumes at least one byte until the end of data; past it,
  // reads go on giving 0.
  for (int readsAtEnd = 0; readsAtEnd < 3;) {
    if (expected.AtEnd()) ++readsAtEnd;
    const std::optional<std::int32_t> number = expected.Number();
    std::int32_t read = 0;
    const std::optional<FileError> error = Attempt([&] { read = ReadNumberLine(); });
    if (!number) {
      Require(error.has_value() && IsInvalidNumericInput(*error), "a bad number line did not fail as one");
      return;
    }
    Require(!error.has_value(), "a good number line failed");
    Require(read == *number, "a number line read as another number");
  }
  Require(!Attempt([] { CloseStoryFile(); }), "closing a file read to its end failed");
}

}  // namespace talevorn::fuzz
