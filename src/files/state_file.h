#pragma once

#include <string>

namespace talevorn {

enum class StateFileResult { Accepted, Refused };

// What the players say when a file is Refused, in UTF-8.
inline constexpr const char* kRefusedStateFile = "Błąd w pliku";

// Writes GameId, CurrentEvent and Visited(1..EventCount).
void WriteStateFile(const std::string& path);
// Accepted: CurrentEvent and Visited(1..EventCount) now hold the file's values.
// Refused (another game's file, or an event number outside the tables): nothing changed.
// A failure at any line throws with nothing changed either.
StateFileResult ReadStateFile(const std::string& path);

}  // namespace talevorn
