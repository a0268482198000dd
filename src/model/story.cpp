#include "model/story.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace talevorn {

namespace detail {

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

using detail::OnFirstUse;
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

namespace {

// A table not built yet is empty already. clear() keeps each text's
// buffer, so refilling the story allocates little.
void Empty(OnFirstUse<detail::TextTable>& table) {
  if (!table.Built()) return;
  for (auto& event : *table) {
    for (auto& text : event) text.clear();
  }
}

void Empty(OnFirstUse<detail::NumberTable>& table) {
  if (!table.Built()) return;
  for (auto& event : *table) {
    for (auto& slot : event) slot.fill(0);
  }
}

// A table not built yet holds only empty texts and zeros: copying it
// empties the other, which need not be built for that either.
template <typename Table>
void Copy(OnFirstUse<Table>& from, OnFirstUse<Table>& to) {
  if (from.Built()) {
    *to = *from;
  } else {
    Empty(to);
  }
}

}  // namespace

void ClearStory() {
  Empty(eventTexts);
  Empty(eventNumbers);
}

void StashStory() {
  Copy(eventTexts, backupTexts);
  Copy(eventNumbers, backupNumbers);
}

void RestoreStory() {
  Copy(backupTexts, eventTexts);
  Copy(backupNumbers, eventNumbers);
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
