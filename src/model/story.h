#pragma once

// The one story held in memory: fixed-size program-wide tables and variables,
// indexed with the story's own numbers (event 1..10000, slot 0..8, field 1..5,
// Visited 0..10000). Every accessor checks its indices and throws
// std::out_of_range rather than touch memory outside the tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "model/story_limits.h"
#include "model/table_storage.h"

namespace talevorn {

// One byte per event 0..10000: 1 for an event that has happened in play, 0
// for one that has not; a loaded state may leave other values.
using VisitedFlags = std::array<std::uint8_t, kEventsStored + 1>;

namespace detail {
// The tables themselves; reach them only through the accessors below, which
// check the indices. Index 0 of the event dimension holds event 1.
using TextTable = std::array<std::array<std::string, kSlots>, kEventsStored>;
using NumberTable = std::array<std::array<std::array<std::int32_t, kFields>, kSlots>, kEventsStored>;
// A story's texts and numbers, built together: a story that uses one uses
// the other, and side by side their storage holds two whole 2 MiB extents
// for huge pages where apart it would hold one.
struct StoryTables {
  TextTable texts;
  NumberTable numbers;
};

// A table is built at its first use, in storage mapped then. Until then
// it holds only empty texts and zeros, as every table does at start-up, and
// building 90000 empty texts (and touching their pages) would be a good
// part of start-up. Constant-initialized: nothing of it runs at start-up.
template <typename Table>
class OnFirstUse {
 public:
  constexpr OnFirstUse() = default;
  OnFirstUse(const OnFirstUse&) = delete;
  OnFirstUse& operator=(const OnFirstUse&) = delete;
  // At the program's end, so that no text's buffer outlives its table.
  ~OnFirstUse() {
    if (table_ == nullptr) return;
    table_->~Table();
    UnmapTableStorage(table_, sizeof(Table));
  }

  Table& operator*() {
    if (table_ == nullptr) [[unlikely]] Build();
    return *table_;
  }
  bool Built() const { return table_ != nullptr; }

 private:
  void Build() {
    void* const storage = MapTableStorage(sizeof(Table));
    table_ = new (storage) Table();
  }

  Table* table_ = nullptr;
};

extern OnFirstUse<StoryTables> eventTables;
extern OnFirstUse<StoryTables> backupTables;
extern OnFirstUse<TextTable> shiftedTexts;
extern VisitedFlags visited;

[[noreturn]] void OutOfRange(const char* table, std::int64_t e, int slot, int field);

// The indices are checked before the table is reached, and so built.
inline void CheckText(const char* name, std::int32_t e, int slot) {
  if (!IsStoredEvent(e) || slot < 0 || slot >= kSlots) OutOfRange(name, e, slot, 0);
}

inline void CheckNumber(const char* name, std::int32_t e, int slot, int field) {
  if (!IsStoredEvent(e) || slot < 0 || slot >= kSlots || field < 1 || field > kFields) {
    OutOfRange(name, e, slot, field);
  }
}

inline std::string& TextAt(OnFirstUse<StoryTables>& tables, const char* name, std::int32_t e, int slot) {
  CheckText(name, e, slot);
  return (*tables).texts[e - 1][slot];
}

inline std::int32_t& NumberAt(OnFirstUse<StoryTables>& tables, const char* name, std::int32_t e, int slot,
                              int field) {
  CheckNumber(name, e, slot, field);
  return (*tables).numbers[e - 1][slot][field - 1];
}
}  // namespace detail

inline std::string& EventTexts(std::int32_t e, int slot) {
  return detail::TextAt(detail::eventTables, "EventTexts", e, slot);
}
inline std::int32_t& EventNumbers(std::int32_t e, int slot, int field) {
  return detail::NumberAt(detail::eventTables, "EventNumbers", e, slot, field);
}
inline std::string& BackupTexts(std::int32_t e, int slot) {
  return detail::TextAt(detail::backupTables, "BackupTexts", e, slot);
}
inline std::int32_t& BackupNumbers(std::int32_t e, int slot, int field) {
  return detail::NumberAt(detail::backupTables, "BackupNumbers", e, slot, field);
}
// The game file's working table of shifted texts, kept under its name; the
// game file's reader and writer shift each text straight between the file's
// bytes and EventTexts, so nothing in the program fills it or builds it.
inline std::string& ShiftedTexts(std::int32_t e, int slot) {
  detail::CheckText("ShiftedTexts", e, slot);
  return (*detail::shiftedTexts)[e - 1][slot];
}
inline std::uint8_t& Visited(std::int32_t e) {
  if (!IsVisitedIndex(e)) detail::OutOfRange("Visited", e, 0, 0);
  return detail::visited[e];
}
// The whole of Visited, to read.
inline const VisitedFlags& VisitedTable() { return detail::visited; }

extern std::int32_t CurrentEvent;
extern std::int32_t SavedEvent;
extern std::int32_t EventCount;
extern std::string GameTitle;
extern std::string GameAuthor;
extern std::string StateSavingFlag;  // " " = off, "  " = on; anything else counts as off
extern std::string GameId;
extern int FirstActivationFlag;      // 1 once the editor's first activation cleared the story

inline const std::string kStateSavingOff = " ";
inline const std::string kStateSavingOn = "  ";

// Empties every text and zeroes every number of events 1..10000, slots 0..8.
void ClearStory();
// Copies the story tables into the backup tables, and back.
void StashStory();
void RestoreStory();
// The highest event 1..10000 with a non-empty text or a positive number; 0 if none.
std::int32_t LastUsedEvent();

}  // namespace talevorn
