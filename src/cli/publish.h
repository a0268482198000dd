#pragma once

#include <string>

namespace talevorn::cli {

// Writes the game file that the editor's "Zapisz" with the type "Gra" would
// write after opening the project: the project's events up to the last used
// one, its own title, author and state-saving setting.
void PublishGame(const std::string& projectPath, const std::string& gamePath);

}  // namespace talevorn::cli
