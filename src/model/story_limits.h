#pragma once

#include <cstdint>

namespace talevorn {

// Room in every table: events 1..10000; the editor reaches 1..9999.
inline constexpr std::int32_t kEventsStored = 10000;
inline constexpr std::int32_t kEditorEvents = 9999;
inline constexpr int kOptions = 8;
inline constexpr int kSlots = 9;   // slot 0 = the event's text, 1..8 = option captions
inline constexpr int kFields = 5;  // fields 1..5 of an option

// The five number fields of an option, in field order.
enum Field : int {
  TrueEvent1 = 1,
  TrueEvent2 = 2,
  TrueEvent3 = 3,
  FalseEvent = 4,
  TargetEvent = 5,
};

// The one bounds check for event numbers that come from outside (a file, a
// typed number, a number field, a saved state).
constexpr bool IsStoredEvent(std::int64_t e) { return e >= 1 && e <= kEventsStored; }
// Visited also has element 0, which makes a condition of 0 always hold.
constexpr bool IsVisitedIndex(std::int64_t e) { return e >= 0 && e <= kEventsStored; }

}  // namespace talevorn
