/*
 * Builds the expected file contents from a story whose count is set and matches its events. A
 * project file keeps an option's numbers right behind its text, while a game file lists the texts
 * of the whole story before the first number.
 */
#include "story_bytes.h"

#include "files/game_file.h"
#include "model/story.h"

namespace talevorn::fuzz {

std::string ProjectBytes(const ExpectedStory& story, bool stateSaving) {
  std::string bytes = std::to_string(*story.count) + "\r\n";
  for (const ExpectedEvent& event : story.events) {
    bytes += event.texts[0] + "\r\n";
    for (int option = 1; option <= kOptions; ++option) {
      bytes += event.texts[static_cast<std::size_t>(option)] + "\r\n";
      for (int field = 1; field <= kFields; ++field) {
        // Option 2, field 3 is at 5 * 1 + 3 - 1 = 7.
        bytes += std::to_string(event.numbers[static_cast<std::size_t>(5 * (option - 1) + field - 1)]) + "\r\n";
      }
    }
  }
  return bytes + story.title + "\r\n" + story.author + "\r\n" + (stateSaving ? "  " : " ") + "\r\n";
}

std::string GameBytes(const ExpectedStory& story) {
  std::string bytes = ".\r\n" + std::to_string(*story.count) + "\r\n";
  for (const ExpectedEvent& event : story.events) {
    for (const std::string& text : event.texts) bytes += ShiftText(text) + "\r\n";
  }
  for (const ExpectedEvent& event : story.events) {
    for (std::int32_t number : event.numbers) bytes += std::to_string(number) + "\r\n";
  }
  // The flag line is not shifted, unlike the title and author.
  return bytes + ShiftText(story.title) + "\r\n" + ShiftText(story.author) + "\r\n" + story.flag + "\r\n";
}

}  // namespace talevorn::fuzz
