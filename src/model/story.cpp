#include "model/story.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace talevorn {

namespace detail {

constinit OnFirstUse<StoryTables> eventTables;
constinit OnFirstUse<StoryTables> backupTables;
constinit OnFirstUse<TextTable> shiftedTexts;
VisitedFlags visited;

void OutOfRange(const char* table, std::int64_t e, int slot, int field) {
  throw std::out_of_range(std::string(table) + " index out of range: event " + std::to_string(e) +
                          ", slot " + std::to_string(slot) + ", field " + std::to_string(field));
}

}  // namespace detail

using detail::OnFirstUse;
using detail::StoryTables;
using detail::backupTables;
using detail::eventTables;

std::int32_t CurrentEvent = 0;
std::int32_t SavedEvent = 0;
std::int32_t EventCount = 0;
std::string GameTitle;
std::string GameAuthor;
std::string StateSavingFlag;
std::string GameId;
int FirstActivationFlag = 0;

namespace {

// Tables not built yet are empty already. clear() keeps each text's
// buffer, so refilling the story allocates little.
void Empty(OnFirstUse<StoryTables>& tables) {
  if (!tables.Built()) return;
  for (auto& event : (*tables).texts) {
    for (auto& text : event) text.clear();
  }
  for (auto& event : (*tables).numbers) {
    for (auto& slot : event) slot.fill(0);
  }
}

// Tables not built yet hold only empty texts and zeros: copying them
// empties the others, which need not be built for that either.
void Copy(OnFirstUse<StoryTables>& from, OnFirstUse<StoryTables>& to) {
  if (from.Built()) {
    *to = *from;
  } else {
    Empty(to);
  }
}

}  // namespace

void ClearStory() { Empty(eventTables); }

void StashStory() { Copy(eventTables, backupTables); }

void RestoreStory() { Copy(backupTables, eventTables); }

std::int32_t LastUsedEvent() {
  if (!eventTables.Built()) return 0;
  for (std::int32_t e = kEventsStored; e >= 1; --e) {
    const auto& texts = (*eventTables).texts[e - 1];
    const auto& numbers = (*eventTables).numbers[e - 1];
    const bool hasText = std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
    const bool hasNumber = std::any_of(numbers.begin(), numbers.end(), [](const auto& slot) {
      return std::any_of(slot.begin(), slot.end(), [](std::int32_t n) { return n > 0; });
    });
    if (hasText || hasNumber) return e;
  }
  return 0;
}

}  // namespace talevorn
