#pragma once

// The story file formats, in the order the file dialogs offer them. The
// dialogs' filter, the editor's "Otwórz" and "Zapisz" and talevorn-cli's
// options all read this table, so a new format is a new entry here.

#include <array>
#include <string>
#include <string_view>

#include "files/game_file.h"
#include "files/project_file.h"

namespace talevorn {

struct StoryFormat {
  const char* name;     // the file type as the dialogs name it
  const char* pattern;  // its file names in the dialogs' filter
  const char* option;   // talevorn-cli's option naming a file of it
  void (*read)(const std::string& path);
  void (*write)(const std::string& path, const std::string& title, const std::string& author, bool stateSaving);
  // For playing only: opened in the editor, it starts the player, and its
  // texts are not shown elsewhere.
  bool plays;
};

inline constexpr StoryFormat kProjectFormat{"Projekt", "*.prj", "--project", ReadProjectFile, WriteProjectFile, false};
inline constexpr StoryFormat kGameFormat{"Gra", "*.gra", "--game", ReadGameFile, WriteGameFile, true};
inline constexpr std::array<const StoryFormat*, 2> kStoryFormats{&kProjectFormat, &kGameFormat};

// The dialogs' filter: "Projekt|*.prj|Gra|*.gra".
std::string StoryFilter();
// The format of a dialog's 1-based filter index; any index that names no
// format is the game's, as "any other type" is in the editor.
const StoryFormat& FormatOfFilterIndex(int filterIndex);
// The format a talevorn-cli option names; nullptr for none.
const StoryFormat* FormatOfOption(std::string_view option);

// The save of "Zapisz" once the file is chosen: EventCount := LastUsedEvent,
// then the format's writer.
void SaveStory(const StoryFormat& format, const std::string& path, const std::string& title,
               const std::string& author, bool stateSaving);

}  // namespace talevorn
