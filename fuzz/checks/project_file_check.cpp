/*
 * Checks the project file reader against a plain second reading of the same bytes, then checks the
 * writer on what was read. ReadReference builds the expected story; if that story was read to its
 * end, it is written back, compared byte by byte and read once more.
 */
#include <string>

#include "expected_story.h"
#include "files/project_file.h"
#include "finding.h"
#include "input_checks.h"
#include "known_failures.h"
#include "read_border.h"
#include "model/story.h"
#include "reference_lines.h"
#include "story_bytes.h"

namespace talevorn::fuzz {
namespace {

ExpectedStory ReadReference(std::string_view file) {
  ReferenceLines lines(file);
  ExpectedStory story;
  story.count = lines.Number();
  if (!story.count) {
    story.end = ExpectedStory::End::InvalidNumber;
    return story;
  }
  if (*story.count > kEventsStored) {
    story.end = ExpectedStory::End::TooManyEvents;
    return story;
  }
  // A count of 0 or below runs no round, so the title follows at once; an empty file gives count 0
  // the same way.
  for (std::int32_t e = 1; e <= *story.count; ++e) {
    ExpectedEvent& event = story.events.emplace_back();
    event.texts[0] = lines.Text();
    for (int option = 1; option <= kOptions; ++option) {
      event.texts[static_cast<std::size_t>(option)] = lines.Text();
      for (int field = 1; field <= kFields; ++field) {
        const std::optional<std::int32_t> number = lines.Number();
        if (!number) {
          // The unfinished event stays in the list with what was read before the bad number, and
          // tailRead is not set.
          story.end = ExpectedStory::End::InvalidNumber;
          return story;
        }
        event.numbers[static_cast<std::size_t>(5 * (option - 1) + field - 1)] = *number;
      }
    }
  }
  story.title = lines.Text();
  story.author = lines.Text();
  story.flag = lines.Text();
  story.tailRead = true;
  return story;
}

}  // namespace

void CheckProjectFile(std::string_view original) {
  // The count's read skips blanks before it.
  const std::string input = AcrossReadBorder(original, ' ');
  const std::string path = ScratchPath("story.prj");
  WriteScratch(path, input);
  const ExpectedStory expected = ReadReference(input);

  PrepareRead(expected);
  RequireRead(Attempt([&] { ReadProjectFile(path); }), expected);
  // A read that ended early left no whole story to write back.
  if (expected.end != ExpectedStory::End::Read) return;

  // What was read writes back in the format's own form and reads back the same.
  const bool stateSaving = StateSavingFlag == kStateSavingOn;
  ExpectedStory written = expected;
  // The writer takes a bool, so a flag line other than kStateSavingOn comes back as
  // kStateSavingOff, whatever text it held.
  written.flag = stateSaving ? kStateSavingOn : kStateSavingOff;
  const std::string copy = ScratchPath("copy.prj");
  Require(!Attempt([&] { WriteProjectFile(copy, GameTitle, GameAuthor, stateSaving); }), "writing back failed");
  Require(ReadScratch(copy) == ProjectBytes(written, stateSaving), "the file written back is not in the format");
  PrepareRead(written);
  RequireRead(Attempt([&] { ReadProjectFile(copy); }), written);
}

}  // namespace talevorn::fuzz
