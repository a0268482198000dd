#pragma once

// What the random walk has saved, file by file: the bytes a save must have
// written, taken from memory and the editor's fields at the moment of the
// save, and what opening the file again must bring back.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace talevorn::testing {

enum class SavedKind { Project, Game, State };

struct SavedFile {
  SavedKind kind = SavedKind::Project;
  std::string bytes;  // the whole file as it must stand on disk
  // Project and game: events 1..count, title, author and flag.
  std::int32_t count = 0;
  std::vector<std::array<std::string, 9>> texts;
  std::vector<std::array<std::int32_t, 40>> numbers;
  std::string title, author, flag;
  // Saved state: the game it belongs to, the event shown and Visited(1..count).
  std::string gameId;
  std::int32_t event = 0;
  std::vector<std::uint8_t> visited;
};

// The project or game file that "Zapisz" must write now, from the tables and
// EventCount, with the title, author and state-saving setting given.
SavedFile StoryAsSaved(SavedKind kind, const std::string& title, const std::string& author, bool stateSaving);
// The saved-state file that the player's "Zapisz" must write now.
SavedFile StateAsSaved();

// Whether memory holds what opening the file must give: for a project or a
// game the tables, EventCount, title, author and flag (and for a game its
// GameId); for a state of this game CurrentEvent and the flags, the event
// shown marked as happened. Empty when it does, else what differs.
std::string DifferenceAfterOpening(const SavedFile& file, const std::string& path);

}  // namespace talevorn::testing
