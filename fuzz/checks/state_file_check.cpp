/*
 * Checks loading and saving of a game's state by comparing them with an independent reading of the
 * same bytes. Sentinels go into CurrentEvent and the Visited flags before each load, and
 * afterwards each must hold either the expected value or its untouched sentinel. An accepted file
 * is written out, compared byte for byte with the expected format and loaded once more. GameId and
 * EventCount must be set before the reference reading, because it uses both, as the reader's rules
 * do.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/state_file.h"
#include "finding.h"
#include "input_checks.h"
#include "known_failures.h"
#include "read_border.h"
#include "model/story.h"
#include "reference_lines.h"

namespace talevorn::fuzz {
namespace {

// The number of a stored event, so the range check in RequireLoaded also holds after a failed load
// that left CurrentEvent alone.
constexpr std::int32_t kEventSentinel = 4321;

// Neighbouring events get different bytes (0 gives 0xA5, 1 gives 0xA4), so a flag stored one place
// off shows up. The pattern repeats every 256 events.
std::uint8_t FlagSentinel(std::int32_t e) { return static_cast<std::uint8_t>(0xA5 ^ e); }

void PlantSentinels() {
  CurrentEvent = kEventSentinel;
  for (std::int32_t e = 0; e <= kEventsStored; ++e) Visited(e) = FlagSentinel(e);
}

// What loading the file should give: the outcome, then CurrentEvent and the
// flags 1..EventCount that it sets; a load that fails sets none.
struct ExpectedState {
  enum class End { Accepted, Refused, InvalidNumber } end = End::Accepted;
  std::int32_t event = kEventSentinel;
  std::vector<std::uint8_t> flags;  // Visited(1..EventCount)
};

ExpectedState ReadReference(std::string_view file) {
  ReferenceLines lines(file);
  ExpectedState state;
  if (lines.Text() != GameId) {
    state.end = ExpectedState::End::Refused;
    return state;
  }
  const std::optional<std::int32_t> event = lines.Number();
  if (!event) {
    state.end = ExpectedState::End::InvalidNumber;
    return state;
  }
  // An event the tables do not hold refuses the file, as another game's would be.
  if (!IsStoredEvent(*event)) {
    state.end = ExpectedState::End::Refused;
    return state;
  }
  state.event = *event;
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    const std::optional<std::int32_t> flag = lines.Number();
    // A bad flag line voids the whole load: if flag 3 is bad, flags 1 and 2 and CurrentEvent are
    // still expected at their sentinels.
    if (!flag) return {.end = ExpectedState::End::InvalidNumber, .event = kEventSentinel, .flags = {}};
    // Only the low byte is kept, so a line of 256 gives 0 and one of -1 gives 255. StateBytes then
    // writes that reduced value, not the original number.
    state.flags.push_back(static_cast<std::uint8_t>(*flag));
  }
  return state;
}

void RequireLoaded(const std::optional<FileError>& error, StateFileResult result, const ExpectedState& expected) {
  switch (expected.end) {
    case ExpectedState::End::Accepted:
      Require(!error && result == StateFileResult::Accepted, "a file of this game was not accepted");
      break;
    case ExpectedState::End::Refused:
      Require(!error && result == StateFileResult::Refused, "a file that does not fit was not refused");
      break;
    case ExpectedState::End::InvalidNumber:
      Require(error.has_value() && IsInvalidNumericInput(*error), "a bad number line did not fail as one");
      break;
  }
  Require(CurrentEvent == expected.event, "CurrentEvent differs");
  Require(expected.end == ExpectedState::End::Refused || IsStoredEvent(CurrentEvent),
          "the player is handed an event outside the tables");
  // Refused and failed loads have an empty list here, so the loop demands the sentinel in every
  // flag.
  const auto read = static_cast<std::int32_t>(expected.flags.size());
  Require(Visited(0) == FlagSentinel(0), "Visited(0) changed");
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (e <= read) {
      Require(Visited(e) == expected.flags[static_cast<std::size_t>(e - 1)], "a flag differs");
    } else {
      Require(Visited(e) == FlagSentinel(e), "a flag not read changed");
    }
  }
}

std::string StateBytes(const ExpectedState& state) {
  std::string bytes = GameId + "\r\n" + std::to_string(state.event) + "\r\n";
  for (std::uint8_t flag : state.flags) bytes += std::to_string(flag) + "\r\n";
  return bytes;
}

}  // namespace

void CheckStateFile(std::string_view original) {
  // The identity line is the game's, however long.
  const std::string input = AcrossReadBorder(original, 'g');
  const std::string path = ScratchPath("story.sav");
  WriteScratch(path, input);
  // A game whose identity is the file's first line, with fewer events than
  // the file may hold lines, so that flags beyond EventCount are there to be
  // left alone.
  GameId = ReferenceLines(input).Text();
  // Counted from the original, since filler added in front only lengthens the first line. A line
  // "1" with CR LF takes 3 bytes, so 400 bytes give 100 events but have room for over 130 such
  // lines.
  EventCount = static_cast<std::int32_t>(std::min<std::size_t>(kEventsStored, original.size() / 4));
  const ExpectedState expected = ReadReference(input);

  PlantSentinels();
  StateFileResult result = StateFileResult::Refused;
  const std::optional<FileError> error = Attempt([&] { result = ReadStateFile(path); });
  RequireLoaded(error, result, expected);
  if (expected.end != ExpectedState::End::Accepted) return;

  const std::string copy = ScratchPath("copy.sav");
  Require(!Attempt([&] { WriteStateFile(copy); }), "writing back failed");
  Require(ReadScratch(copy) == StateBytes(expected), "the file written back is not in the format");
  PlantSentinels();
  const std::optional<FileError> again = Attempt([&] { result = ReadStateFile(copy); });
  RequireLoaded(again, result, expected);
}

}  // namespace talevorn::fuzz
