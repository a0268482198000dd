#pragma once

// The one story held in memory: fixed-size program-wide tables and variables,
// indexed with the story's own numbers (event 1..10000, slot 0..8, field 1..5,
// Visited 0..10000). Every accessor checks its indices and throws
// std::out_of_range rather than touch memory outside the tables.

#include <cstdint>
#include <string>

#include "model/story_limits.h"

namespace talevorn {

std::string& EventTexts(std::int32_t e, int slot);
std::int32_t& EventNumbers(std::int32_t e, int slot, int field);
std::string& BackupTexts(std::int32_t e, int slot);
std::int32_t& BackupNumbers(std::int32_t e, int slot, int field);
std::string& ShiftedTexts(std::int32_t e, int slot);
std::uint8_t& Visited(std::int32_t e);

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
