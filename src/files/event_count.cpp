#include "files/event_count.h"

#include <string>

#include "files/file_error.h"
#include "files/story_file.h"
#include "model/story.h"

namespace talevorn {

void ReadEventCount() {
  ReadNumberInto(EventCount);
  if (EventCount > kEventsStored) {
    const std::string count = std::to_string(EventCount);
    EventCount = 0;
    // "Za dużo zdarzeń w pliku: N (najwyżej 10000)" in Windows-1250.
    throw FileError(0, "Za du\xBFo zdarze\xF1 w pliku: " + count + " (najwy\xBF" "ej " +
                           std::to_string(kEventsStored) + ")");
  }
}

}  // namespace talevorn
