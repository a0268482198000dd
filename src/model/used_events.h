#pragma once

// What a used event means, for everything that lists or checks the events of
// a story: the events that "Zapisz" keeps. Saving writes events
// 1..LastUsedEvent, and LastUsedEvent counts a text or a positive number as
// use; so an event that holds only negative numbers above the last such one
// is dropped by the save, and one below it is kept with its numbers.

#include <cstdint>

namespace talevorn {

// Whether event e (1..10000) holds anything: a text, or a number other than 0.
bool HoldsContent(std::int32_t e);

// The used events of the story as the tables hold it now.
class UsedEvents {
 public:
  UsedEvents();
  // Holds something that "Zapisz" keeps.
  bool Used(std::int32_t e) const { return e <= last_ && HoldsContent(e); }
  // Holds something that "Zapisz" drops.
  bool Dropped(std::int32_t e) const { return e > last_ && HoldsContent(e); }
  // LastUsedEvent, as it was when these were taken.
  std::int32_t Last() const { return last_; }

 private:
  std::int32_t last_;
};

}  // namespace talevorn
