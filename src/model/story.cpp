#include "model/story.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace talevorn {
namespace {

// Index 0 of the event dimension is the event 1; the accessors translate.
using TextTable = std::array<std::array<std::string, kSlots>, kEventsStored>;
using NumberTable = std::array<std::array<std::array<std::int32_t, kFields>, kSlots>, kEventsStored>;

TextTable eventTexts;
TextTable backupTexts;
TextTable shiftedTexts;
NumberTable eventNumbers;
NumberTable backupNumbers;
std::array<std::uint8_t, kEventsStored + 1> visited;

[[noreturn]] void OutOfRange(const char* table, std::int64_t e, int slot, int field) {
  throw std::out_of_range(std::string(table) + " index out of range: event " + std::to_string(e) +
                          ", slot " + std::to_string(slot) + ", field " + std::to_string(field));
}

std::string& TextAt(TextTable& table, const char* name, std::int32_t e, int slot) {
  if (!IsStoredEvent(e) || slot < 0 || slot >= kSlots) OutOfRange(name, e, slot, 0);
  return table[e - 1][slot];
}

std::int32_t& NumberAt(NumberTable& table, const char* name, std::int32_t e, int slot, int field) {
  if (!IsStoredEvent(e) || slot < 0 || slot >= kSlots || field < 1 || field > kFields) {
    OutOfRange(name, e, slot, field);
  }
  return table[e - 1][slot][field - 1];
}

}  // namespace

std::int32_t CurrentEvent = 0;
std::int32_t SavedEvent = 0;
std::int32_t EventCount = 0;
std::string GameTitle;
std::string GameAuthor;
std::string StateSavingFlag;
std::string GameId;
int FirstActivationFlag = 0;

std::string& EventTexts(std::int32_t e, int slot) { return TextAt(eventTexts, "EventTexts", e, slot); }
std::string& BackupTexts(std::int32_t e, int slot) { return TextAt(backupTexts, "BackupTexts", e, slot); }
std::string& ShiftedTexts(std::int32_t e, int slot) { return TextAt(shiftedTexts, "ShiftedTexts", e, slot); }

std::int32_t& EventNumbers(std::int32_t e, int slot, int field) {
  return NumberAt(eventNumbers, "EventNumbers", e, slot, field);
}
std::int32_t& BackupNumbers(std::int32_t e, int slot, int field) {
  return NumberAt(backupNumbers, "BackupNumbers", e, slot, field);
}

std::uint8_t& Visited(std::int32_t e) {
  if (!IsVisitedIndex(e)) OutOfRange("Visited", e, 0, 0);
  return visited[e];
}

void ClearStory() {
  // clear() keeps each text's buffer, so refilling the story allocates little.
  for (auto& event : eventTexts) {
    for (auto& text : event) text.clear();
  }
  for (auto& event : eventNumbers) {
    for (auto& slot : event) slot.fill(0);
  }
}

void StashStory() {
  backupTexts = eventTexts;
  backupNumbers = eventNumbers;
}

void RestoreStory() {
  eventTexts = backupTexts;
  eventNumbers = backupNumbers;
}

std::int32_t LastUsedEvent() {
  for (std::int32_t e = kEventsStored; e >= 1; --e) {
    const auto& texts = eventTexts[e - 1];
    const auto& numbers = eventNumbers[e - 1];
    const bool hasText = std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
    const bool hasNumber = std::any_of(numbers.begin(), numbers.end(), [](const auto& slot) {
      return std::any_of(slot.begin(), slot.end(), [](std::int32_t n) { return n > 0; });
    });
    if (hasText || hasNumber) return e;
  }
  return 0;
}

}  // namespace talevorn
