#include "model/story.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace talevorn {

namespace detail {

// Constant-initialized: nothing of them runs or is touched at start-up.
constinit OnFirstUse<TextTable> eventTexts;
constinit OnFirstUse<TextTable> backupTexts;
constinit OnFirstUse<TextTable> shiftedTexts;
constinit OnFirstUse<NumberTable> eventNumbers;
constinit OnFirstUse<NumberTable> backupNumbers;
VisitedFlags visited;

void OutOfRange(const char* table, std::int64_t e, int slot, int field) {
  throw std::out_of_range(std::string(table) + " index out of range: event " + std::to_string(e) +
                          ", slot " + std::to_string(slot) + ", field " + std::to_string(field));
}

}  // namespace detail

using detail::backupNumbers;
using detail::backupTexts;
using detail::eventNumbers;
using detail::eventTexts;

std::int32_t CurrentEvent = 0;
std::int32_t SavedEvent = 0;
std::int32_t EventCount = 0;
std::string GameTitle;
std::string GameAuthor;
std::string StateSavingFlag;
std::string GameId;
int FirstActivationFlag = 0;

void ClearStory() {
  // A table not built yet is empty already. clear() keeps each text's
  // buffer, so refilling the story allocates little.
  if (eventTexts.Built()) {
    for (auto& event : *eventTexts) {
      for (auto& text : event) text.clear();
    }
  }
  if (eventNumbers.Built()) {
    for (auto& event : *eventNumbers) {
      for (auto& slot : event) slot.fill(0);
    }
  }
}

void StashStory() {
  *backupTexts = *eventTexts;
  *backupNumbers = *eventNumbers;
}

void RestoreStory() {
  *eventTexts = *backupTexts;
  *eventNumbers = *backupNumbers;
}

std::int32_t LastUsedEvent() {
  if (!eventTexts.Built() && !eventNumbers.Built()) return 0;
  for (std::int32_t e = kEventsStored; e >= 1; --e) {
    const auto& texts = (*eventTexts)[e - 1];
    const auto& numbers = (*eventNumbers)[e - 1];
    const bool hasText = std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
    const bool hasNumber = std::any_of(numbers.begin(), numbers.end(), [](const auto& slot) {
      return std::any_of(slot.begin(), slot.end(), [](std::int32_t n) { return n > 0; });
    });
    if (hasText || hasNumber) return e;
  }
  return 0;
}

}  // namespace talevorn
