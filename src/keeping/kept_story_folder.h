#pragma once

// Where the story is kept: the program's private state folder
// ($XDG_STATE_HOME/talevorn, or ~/.local/state/talevorn), which only the
// user can reach.

#include <string>

namespace talevorn {

// Empty when the environment names no folder or the folder is refused:
// nothing is kept then.
std::string KeptStoryFolderPath();
// Why nothing is kept, in Windows-1250 and naming the folder, to be said once
// at start-up; "" when the story is kept.
std::string KeptStoryFolderProblem();

}  // namespace talevorn
