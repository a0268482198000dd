/*
 * Checks a reader by planting known values in the global story tables and variables before it runs
 * and comparing them afterwards, where the first difference ends the process through Require.
 * PrepareRead and RequireRead share dirtyUpTo and canaries, so they have to run in pairs around
 * one read with the same expectation. The second records how far the read may have written, and
 * the next PrepareRead empties just that part.
 */
#include "expected_story.h"

#include <algorithm>
#include <vector>

#include "finding.h"
#include "known_failures.h"
#include "model/story.h"

namespace talevorn::fuzz {
namespace {

// Bytes no file line can hold (a CR), so no reader can produce them by chance.
const std::string kTitleSentinel = "title\r";
const std::string kAuthorSentinel = "author\r";
const std::string kFlagSentinel = "flag\r";
constexpr std::int32_t kCountSentinel = -424242;
const std::string kCanaryText = "canary\r";
constexpr std::int32_t kCanaryNumber = -99999;

// Events 1..dirtyUpTo and the canary events may hold something; every other
// event is empty. Unknown at first.
std::int32_t dirtyUpTo = kEventsStored;
std::vector<std::int32_t> canaries;

// The events a reader may fill from this file: 1..count.
std::int32_t Reach(const ExpectedStory& story) {
  // Without a usable count the reader must stop before the first event, so nothing may be filled.
  if (story.end == ExpectedStory::End::TooManyEvents || !story.count) return 0;
  // A negative count is a valid number but reaches no event: -5 gives 0.
  return std::max(*story.count, 0);
}

void EmptyEvent(std::int32_t e) {
  for (int slot = 0; slot < kSlots; ++slot) {
    EventTexts(e, slot).clear();
    for (int field = 1; field <= kFields; ++field) EventNumbers(e, slot, field) = 0;
  }
}

void RequireTables(const ExpectedStory& story) {
  static const ExpectedEvent kEmpty;
  const auto stored = static_cast<std::int32_t>(story.events.size());
  const std::int32_t reach = Reach(story);
  dirtyUpTo = reach;
  for (std::int32_t e = 1; e <= reach; ++e) {
    // The expectation may hold fewer events than the count when reading stopped early; the rest
    // must still be empty.
    const ExpectedEvent& expected = e <= stored ? story.events[static_cast<std::size_t>(e - 1)] : kEmpty;
    for (int slot = 0; slot < kSlots; ++slot) {
      Require(EventTexts(e, slot) == expected.texts[static_cast<std::size_t>(slot)], "a text differs");
    }
    for (int field = 1; field <= kFields; ++field) Require(EventNumbers(e, 0, field) == 0, "slot 0 got a number");
    for (int option = 1; option <= kOptions; ++option) {
      for (int field = 1; field <= kFields; ++field) {
        // Numbers lie option by option, five each: option 2, field 3 is at index 7, and option 8,
        // field 5 at 39, the last.
        Require(EventNumbers(e, option, field) == expected.numbers[static_cast<std::size_t>(5 * (option - 1) + field - 1)],
                "a number differs");
      }
    }
  }
  for (std::int32_t e : canaries) {
    Require(EventTexts(e, 0) == kCanaryText && EventNumbers(e, kOptions, TargetEvent) == kCanaryNumber,
            "an event beyond the file's count was written");
  }
}

}  // namespace

void PrepareRead(const ExpectedStory& story) {
  for (std::int32_t e = 1; e <= dirtyUpTo; ++e) EmptyEvent(e);
  for (std::int32_t e : canaries) EmptyEvent(e);
  const std::int32_t first = Reach(story) + 1;
  canaries.clear();
  // A count of 3 puts canaries into event 4 and the last one. A count equal to kEventsStored
  // leaves no event beyond it, hence no canary.
  if (first <= kEventsStored) canaries = {first, kEventsStored};
  for (std::int32_t e : canaries) {
    EventTexts(e, 0) = kCanaryText;
    EventNumbers(e, kOptions, TargetEvent) = kCanaryNumber;
  }
  // RequireTables raises this again after the read; without that call the next PrepareRead would
  // leave this read's events in place.
  dirtyUpTo = 0;
  GameTitle = kTitleSentinel;
  GameAuthor = kAuthorSentinel;
  StateSavingFlag = kFlagSentinel;
  EventCount = kCountSentinel;
}

void RequireRead(const std::optional<FileError>& error, const ExpectedStory& story) {
  Require(EventCount <= kEventsStored, "EventCount above 10000");
  switch (story.end) {
    case ExpectedStory::End::Read:
      Require(!error.has_value(), "a readable file failed");
      break;
    case ExpectedStory::End::InvalidNumber:
      Require(error.has_value() && IsInvalidNumericInput(*error), "a bad number line did not fail as one");
      break;
    case ExpectedStory::End::TooManyEvents:
      Require(error.has_value() && IsCountRefusal(*error, *story.count), "a count above 10000 was not refused");
      break;
  }
  RequireTables(story);
  // This also holds when a later number line was bad, since the count had been read by then.
  if (story.end != ExpectedStory::End::TooManyEvents && story.count) {
    Require(EventCount == *story.count, "EventCount is not the count line");
  }
  if (story.tailRead) {
    Require(GameTitle == story.title && GameAuthor == story.author && StateSavingFlag == story.flag,
            "title, author or flag differ");
  } else {
    Require(GameTitle == kTitleSentinel && GameAuthor == kAuthorSentinel && StateSavingFlag == kFlagSentinel,
            "title, author or flag changed by a read that stopped before them");
  }
}

}  // namespace talevorn::fuzz
