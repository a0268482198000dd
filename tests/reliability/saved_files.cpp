/*
 * Turns the program's story and player tables into the exact bytes a save must write, and later
 * compares the same tables with that record. StoryAsSaved and StateAsSaved read the tables when
 * they are called, so they must run while memory still holds what the save writes. The SavedFile
 * they return keeps the values beside the bytes, and DifferenceAfterOpening checks those values
 * after the file has been opened. Nothing here reads or writes the disk.
 */
#include "saved_files.h"

#include "files/game_file.h"
#include "model/story.h"

namespace talevorn::testing {
namespace {

constexpr char kLineEnd[] = "\r\n";

// Events count from 1 and the vectors from 0, so event 1 is at index 0. An e of 0 would wrap to a
// huge index; callers pass 1 or more.
std::size_t Index(std::int32_t e) { return static_cast<std::size_t>(e - 1); }

}  // namespace

SavedFile StoryAsSaved(SavedKind kind, const std::string& title, const std::string& author, bool stateSaving) {
  SavedFile file;
  file.kind = kind;
  file.count = EventCount;
  file.title = title;
  file.author = author;
  file.flag = stateSaving ? kStateSavingOn : kStateSavingOff;
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    auto& texts = file.texts.emplace_back();
    auto& numbers = file.numbers.emplace_back();
    for (int slot = 0; slot < kSlots; ++slot) texts[static_cast<std::size_t>(slot)] = EventTexts(e, slot);
    for (int option = 1; option <= kOptions; ++option) {
      for (int field = 1; field <= kFields; ++field) {
        // Five numbers per option, laid end to end: option 2, field 3 goes to 5 * 1 + 3 - 1 = 7,
        // and option 8, field 5 to 39, the last of the 40.
        numbers[static_cast<std::size_t>(5 * (option - 1) + field - 1)] = EventNumbers(e, option, field);
      }
    }
  }
  std::string& bytes = file.bytes;
  const auto number = [&](std::int32_t n) { bytes += std::to_string(n) + kLineEnd; };
  // A project keeps each event together, every option's text followed by its numbers. A game
  // writes the texts of all events first and then all the numbers, with the texts, title and
  // author passed through ShiftText.
  if (kind == SavedKind::Project) {
    number(file.count);
    for (std::size_t i = 0; i < file.texts.size(); ++i) {
      bytes += file.texts[i][0] + kLineEnd;
      for (std::size_t option = 1; option <= kOptions; ++option) {
        bytes += file.texts[i][option] + kLineEnd;
        // Here field starts at 0, so it takes no - 1: field 2 of option 2 is index 7, the cell
        // filled above as field 3.
        for (std::size_t field = 0; field < kFields; ++field) number(file.numbers[i][5 * (option - 1) + field]);
      }
    }
    bytes += title + kLineEnd + author + kLineEnd;
  } else {
    bytes += std::string(".") + kLineEnd;
    number(file.count);
    for (const auto& texts : file.texts) {
      for (const std::string& text : texts) bytes += ShiftText(text) + kLineEnd;
    }
    for (const auto& numbers : file.numbers) {
      for (std::int32_t n : numbers) number(n);
    }
    bytes += ShiftText(title) + kLineEnd + ShiftText(author) + kLineEnd;
  }
  bytes += file.flag + kLineEnd;
  return file;
}

SavedFile StateAsSaved() {
  SavedFile file;
  file.kind = SavedKind::State;
  file.gameId = GameId;
  file.event = CurrentEvent;
  // The count is not part of the bytes; it is kept so that a later opening can tell whether the
  // current game has as many events.
  file.count = EventCount;
  file.bytes = GameId + kLineEnd + std::to_string(CurrentEvent) + kLineEnd;
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    file.visited.push_back(Visited(e));
    file.bytes += std::to_string(Visited(e)) + kLineEnd;
  }
  return file;
}

std::string DifferenceAfterOpening(const SavedFile& file, const std::string& path) {
  if (file.kind == SavedKind::State) {
    // Only a state of this very game, with as many events, comes back whole.
    if (file.gameId != GameId || file.count != EventCount) return {};
    if (CurrentEvent != file.event) return "CurrentEvent is not the saved event";
    // Showing the loaded event marks it as happened.
    for (std::int32_t e = 1; e <= EventCount; ++e) {
      // With event 3 saved and flags 1, 0, 0, memory must hold 1, 0, 1.
      const std::uint8_t expected = e == file.event ? 1 : file.visited[Index(e)];
      if (Visited(e) != expected) return "Visited(" + std::to_string(e) + ") is not as saved";
    }
    return {};
  }
  if (EventCount != file.count) return "EventCount is " + std::to_string(EventCount);
  for (std::int32_t e = 1; e <= file.count; ++e) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (EventTexts(e, slot) != file.texts[Index(e)][static_cast<std::size_t>(slot)]) {
        return "the text of event " + std::to_string(e) + " slot " + std::to_string(slot) + " differs";
      }
    }
    for (int option = 1; option <= kOptions; ++option) {
      for (int field = 1; field <= kFields; ++field) {
        if (EventNumbers(e, option, field) != file.numbers[Index(e)][static_cast<std::size_t>(5 * (option - 1) + field - 1)]) {
          return "a number of event " + std::to_string(e) + " differs";
        }
      }
    }
  }
  // The loop above stops at the file's count, so events left over from a longer story would go
  // unnoticed without this check.
  if (LastUsedEvent() > file.count) return "an event beyond the file's count is not empty";
  if (GameTitle != file.title || GameAuthor != file.author || StateSavingFlag != file.flag) {
    return "title, author or flag differ";
  }
  if (file.kind == SavedKind::Game && GameId != GameIdOf(path)) return "GameId is not the file's name";
  return {};
}

}  // namespace talevorn::testing
