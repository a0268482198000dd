#include <cstdint>
#include <string>

#include "files/story_file.h"
#include "finding.h"
#include "input_checks.h"
#include "known_failures.h"
#include "reference_lines.h"

namespace talevorn::fuzz {
namespace {

// The reader takes a file in pieces of 1 MiB. One input in eight stands
// behind a run of blanks (which the first number read skips) that puts the
// first piece boundary into its middle, so that a number, a line end or a
// CR LF pair split between two pieces reads like any other; one in eight
// does the same at 4 KiB, a size other readers use.
std::string Placed(std::string_view input) {
  const std::size_t boundary = input.size() % 8 == 7 ? std::size_t{1} << 20
                               : input.size() % 8 == 6 ? std::size_t{1} << 12
                                                       : 0;
  const std::size_t half = input.size() / 2;
  if (boundary <= half) return std::string(input);
  return std::string(boundary - half, ' ') + std::string(input);
}

}  // namespace

void CheckNumberLines(std::string_view input) {
  const std::string file = Placed(input);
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
