#pragma once

// The story kept for the next start until it is saved as a project: a
// project file, written through the project writer, in the program's
// private state folder ($XDG_STATE_HOME/talevorn, or
// ~/.local/state/talevorn), which only the user can reach.

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace talevorn {

// The file's path; empty when the environment names no folder for it or
// the folder is refused: nothing is kept then.
std::string RecoveryFilePath();
// Why nothing is kept, in Windows-1250 and naming the folder, to be said once
// at start-up; "" when the story is kept.
std::string RecoveryFolderProblem();

// The story in the tables, with the editor's title, author and check box, as
// a project file of LastUsedEvent events; EventCount stays as it was. The
// folders are made, for the user alone, when missing; a folder or file
// that is not the program's own is refused (FileError) and never written.
void WriteRecoveryFile(const std::string& path, const std::string& title, const std::string& author,
                       bool stateSaving);
// No file is no failure.
void RemoveRecoveryFile(const std::string& path);

struct KeptStory {
  std::time_t written;
  std::string firstText;  // event 1's text; empty when the file cannot tell it
};
// What the file holds, to ask about; none without the file, or when it or
// its folder is not the program's own.
std::optional<KeptStory> FindRecoveryFile(const std::string& path);
// Runs open (a reader of a story file by its path) on a path that reaches
// the file through its folder, opened and checked as the program's own, so
// that nothing put in place of the folder meanwhile is read. FileError when
// the folder or the file is refused.
void OpenRecoveryFile(const std::string& path, const std::function<void(const std::string& reachable)>& open);

}  // namespace talevorn
