#include <algorithm>
#include <string>

#include "expected_story.h"
#include "files/game_file.h"
#include "finding.h"
#include "input_checks.h"
#include "known_failures.h"
#include "read_border.h"
#include "model/story.h"
#include "reference_lines.h"
#include "story_bytes.h"

namespace talevorn::fuzz {
namespace {

// The shift moves every byte by one amount, is undone by the unshift, and
// never turns a byte of 0x20 or above into CR or Ctrl+Z, which would end a
// line or the data.
void RequireShiftRules() {
  const auto amount = static_cast<unsigned char>(ShiftText(std::string(1, '\0')).at(0));
  Require(amount != 0, "the shift moves nothing");
  for (int b = 0; b < 256; ++b) {
    const std::string plain(1, static_cast<char>(b));
    const std::string shifted = ShiftText(plain);
    Require(shifted.size() == 1 && static_cast<unsigned char>(shifted[0]) == ((b + amount) & 0xFF),
            "the shift is not one amount for every byte");
    Require(UnshiftText(shifted) == plain, "the unshift does not undo the shift");
    if (b >= 0x20) Require(shifted[0] != '\r' && shifted[0] != '\x1a', "the shift makes a CR or a Ctrl+Z");
  }
}

ExpectedStory ReadReference(std::string_view file) {
  ReferenceLines lines(file);
  ExpectedStory story;
  lines.Text();
  story.count = lines.Number();
  if (!story.count) {
    story.end = ExpectedStory::End::InvalidNumber;
    return story;
  }
  if (*story.count > kEventsStored) {
    story.end = ExpectedStory::End::TooManyEvents;
    return story;
  }
  story.events.resize(static_cast<std::size_t>(std::max(*story.count, 0)));
  for (ExpectedEvent& event : story.events) {
    for (std::string& text : event.texts) text = UnshiftText(lines.Text());
  }
  for (ExpectedEvent& event : story.events) {
    for (std::int32_t& number : event.numbers) {
      const std::optional<std::int32_t> read = lines.Number();
      if (!read) {
        story.end = ExpectedStory::End::InvalidNumber;
        return story;
      }
      number = *read;
    }
  }
  story.title = UnshiftText(lines.Text());
  story.author = UnshiftText(lines.Text());
  story.flag = lines.Text();
  story.tailRead = true;
  return story;
}

// A text read from a game file holds no CR and no NUL (their shifted forms
// would be Ctrl+Z and CR), but it may hold a Ctrl+Z, which goes out as a blank.
std::string AsWritten(std::string text) {
  std::replace(text.begin(), text.end(), '\x1a', ' ');
  return text;
}

const std::string kGameIdSentinel = "game\r";

}  // namespace

void CheckGameFile(std::string_view original) {
  // Line 1 may hold anything.
  const std::string input = AcrossReadBorder(original, '.');
  static const bool shiftChecked = (RequireShiftRules(), true);
  (void)shiftChecked;

  const std::string path = ScratchPath("story.gra");
  WriteScratch(path, input);
  const ExpectedStory expected = ReadReference(input);

  PrepareRead(expected);
  GameId = kGameIdSentinel;
  RequireRead(Attempt([&] { ReadGameFile(path); }), expected);
  Require(GameId == "story", "GameId is not the file's name");
  if (expected.end != ExpectedStory::End::Read) return;

  const bool stateSaving = StateSavingFlag == kStateSavingOn;
  ExpectedStory written = expected;
  for (ExpectedEvent& event : written.events) {
    for (std::string& text : event.texts) text = AsWritten(text);
  }
  written.title = AsWritten(written.title);
  written.author = AsWritten(written.author);
  written.flag = stateSaving ? kStateSavingOn : kStateSavingOff;
  const std::string copy = ScratchPath("copy.gra");
  Require(!Attempt([&] { WriteGameFile(copy, GameTitle, GameAuthor, stateSaving); }), "writing back failed");
  Require(ReadScratch(copy) == GameBytes(written), "the file written back is not in the format");
  PrepareRead(written);
  RequireRead(Attempt([&] { ReadGameFile(copy); }), written);
  Require(GameId == "copy", "GameId is not the file's name");
}

}  // namespace talevorn::fuzz
