#pragma once

// The journal of the story as it is edited: records appended one after the
// other, each framed as
//
//   u32 length of the payload, u32 CRC-32 of the payload, payload
//
// (little-endian). A record whose frame runs past the end of the file or
// whose checksum does not match is torn (a crash in the middle of an
// append): it and anything after it are dropped, nothing before it.
//
// Payloads, strings as u32 length + bytes (Windows-1250, as the tables hold
// them), numbers as i32:
//   'B' u8 unsaved u32 copy a fresh journal over the copy beside it,
//                           copy-<copy>.prj (none: the empty story); unsaved
//                           1 when the copy holds work no file of the
//                           user's holds
//   'C' title author u8 stateSaving  u32 n  n × (i32 event, 9 texts, 45 numbers)
//                           the title, author and check box as they are now,
//                           and the named events' cells as they are now
// Every record says what things are, never how they changed, so playing a
// journal twice over its copy gives what playing it once does. A new copy
// gets a new number: until the fresh journal naming it has replaced the
// old one, the old journal and the old copy still hold the story.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editing/event_page.h"
#include "editing/story_fields.h"

namespace talevorn {

struct EventState {
  std::int32_t event = 0;
  EventCells cells;
  bool operator==(const EventState&) const = default;
};

struct JournalRecord {
  char kind = 'C';
  bool unsaved = false;   // 'B'
  std::uint32_t copy = 0;  // 'B'
  StoryFields fields;    // 'C'
  std::vector<EventState> events;
  bool operator==(const JournalRecord&) const = default;
};

std::string EncodeBase(bool unsaved, std::uint32_t copy);
std::string EncodeCells(const StoryFields& fields, const std::vector<EventState>& events);

struct DecodedJournal {
  std::vector<JournalRecord> records;
  std::size_t wholeBytes = 0;  // the bytes of the records kept
  bool torn = false;           // bytes after them were dropped
};
DecodedJournal DecodeJournal(std::string_view bytes);

}  // namespace talevorn
