#pragma once

#include <string>
#include <string_view>

#include "files/story_file.h"

namespace talevorn {

std::string ShiftText(std::string_view text);
std::string UnshiftText(std::string_view text);
// A text as its game file gives it back: a line break or a Ctrl+Z ends
// the line, and NUL would turn into one once shifted, so each is a blank.
std::string GameFileText(std::string_view text);
// The file name without its folder and without its last four characters.
std::string GameIdOf(std::string_view path);

void WriteGameFile(const std::string& path, const std::string& title, const std::string& author,
                   bool stateSaving);
// The same bytes into memory, at most limit of them (see CreateInMemory).
void WriteGameFileInMemory(WrittenBytes& into, std::uint64_t limit, const std::string& title,
                           const std::string& author, bool stateSaving);
// Sets GameId, the tables, EventCount, GameTitle, GameAuthor and StateSavingFlag.
// The caller has stashed the editor's story and emptied the tables.
void ReadGameFile(const std::string& path);

}  // namespace talevorn
