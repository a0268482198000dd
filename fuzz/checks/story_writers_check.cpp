/*
 * Turns the input into a small story, writes it in both formats and checks the bytes written and
 * what the readers make of them. StoryOf builds the raw story, PutIntoTables hands it to the
 * writers as it is, and AsRead works out the cleaned form that should come back. The writers
 * themselves must therefore replace the bytes a line cannot hold.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "expected_story.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "finding.h"
#include "input_checks.h"
#include "known_failures.h"
#include "model/story.h"
#include "story_bytes.h"

namespace talevorn::fuzz {
namespace {

// The input taken apart into a story, byte by byte; what runs out reads as 0.
class StoryBytes {
 public:
  explicit StoryBytes(std::string_view input) : input_(input) {}

  // Past the end pos_ stays put, so a short input still gives a whole story, filled up with empty
  // texts and zeros.
  std::uint8_t Byte() { return pos_ < input_.size() ? static_cast<std::uint8_t>(input_[pos_++]) : 0; }

  // A length byte, then that many bytes: any byte, line ends and Ctrl+Z among them.
  std::string Text() {
    // At most 255; where fewer bytes are left, substr cuts the text short and pos_ moves by what
    // was really taken.
    const std::size_t length = Byte();
    const std::string_view text = input_.substr(std::min(pos_, input_.size()), length);
    pos_ += text.size();
    return std::string(text);
  }

  std::int32_t Number() {
    std::uint32_t bits = 0;
    // The highest byte comes first: 00 00 01 02 gives 258, and FF FF FF FF gives -1.
    for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
    return static_cast<std::int32_t>(bits);
  }

 private:
  std::string_view input_;
  std::size_t pos_ = 0;
};

constexpr int kMostEvents = 24;

// A text as a line can hold it: a CR LF pair, a lone CR and a Ctrl+Z each
// become one blank; in a game file a NUL, whose shifted form is a CR, too.
std::string OneLine(std::string_view text, bool game) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Stepping over the LF makes the pair one blank: "a\r\nb" becomes "a b", while "a\r\rb" gets
    // two blanks. An LF with no CR before it is kept, as it ends no line.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += c == '\r' || c == '\x1a' || (game && c == '\0') ? ' ' : c;
  }
  return line;
}

struct RandomStory {
  std::int32_t count;
  // Holds exactly count entries; entry 0 is event 1 in the tables.
  std::vector<ExpectedEvent> events;  // as the tables hold them before writing
  std::string title, author;
  bool stateSaving;
};

RandomStory StoryOf(std::string_view input) {
  StoryBytes bytes(input);
  RandomStory story;
  const std::uint8_t head = bytes.Byte();
  // One byte gives both the count, 0 to 24, and the flag in its top bit: 0x83 is 131, so 131 % 25
  // = 6 events with state saving on.
  story.count = head % (kMostEvents + 1);
  story.stateSaving = (head & 0x80) != 0;
  story.events.resize(static_cast<std::size_t>(story.count));
  for (ExpectedEvent& event : story.events) {
    for (std::string& text : event.texts) text = bytes.Text();
    for (std::int32_t& number : event.numbers) number = bytes.Number();
  }
  story.title = bytes.Text();
  story.author = bytes.Text();
  return story;
}

// Gives the story as a reader should return it. Texts differ between the formats because a NUL
// survives in a project file but not in a game file; numbers pass through unchanged.
ExpectedStory AsRead(const RandomStory& story, bool game) {
  ExpectedStory expected;
  expected.count = story.count;
  expected.events = story.events;
  for (ExpectedEvent& event : expected.events) {
    for (std::string& text : event.texts) text = OneLine(text, game);
  }
  expected.title = OneLine(story.title, game);
  expected.author = OneLine(story.author, game);
  expected.flag = story.stateSaving ? kStateSavingOn : kStateSavingOff;
  expected.tailRead = true;
  return expected;
}

void PutIntoTables(const RandomStory& story) {
  for (std::int32_t e = 1; e <= story.count; ++e) {
    const ExpectedEvent& event = story.events[static_cast<std::size_t>(e - 1)];
    // The raw text goes in here, line ends included, so that the writer has something to replace.
    for (int slot = 0; slot < kSlots; ++slot) EventTexts(e, slot) = event.texts[static_cast<std::size_t>(slot)];
    for (int option = 1; option <= kOptions; ++option) {
      for (int field = 1; field <= kFields; ++field) {
        EventNumbers(e, option, field) = event.numbers[static_cast<std::size_t>(5 * (option - 1) + field - 1)];
      }
    }
  }
  EventCount = story.count;
}

}  // namespace

void CheckStoryWriters(std::string_view input) {
  const RandomStory story = StoryOf(input);
  // Both rounds start from the same raw story, which is not changed in between.
  for (const bool game : {false, true}) {
    const ExpectedStory expected = AsRead(story, game);
    const std::string path = ScratchPath(game ? "written.gra" : "written.prj");
    PrepareRead(expected);
    // Comes after PrepareRead so that the tables hold this story when the writer runs.
    PutIntoTables(story);
    const auto write = [&] {
      if (game) {
        WriteGameFile(path, story.title, story.author, story.stateSaving);
      } else {
        WriteProjectFile(path, story.title, story.author, story.stateSaving);
      }
    };
    Require(!Attempt(write), "a story could not be written");
    // The bytes are compared before the file is read back, so a writer and a reader that share a
    // mistake cannot hide it from each other.
    Require(ReadScratch(path) == (game ? GameBytes(expected) : ProjectBytes(expected, story.stateSaving)),
            "the file written is not the story in the format");
    // Prepares once more, since the tables still hold the story from the writing and the read must
    // be judged by what it sets itself.
    PrepareRead(expected);
    RequireRead(Attempt([&] {
                  if (game) {
                    ReadGameFile(path);
                  } else {
                    ReadProjectFile(path);
                  }
                }),
                expected);
  }
}

}  // namespace talevorn::fuzz
