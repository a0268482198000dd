/*
 * Turns the state folder's check into a path, or into a message for the user.
 */
#include "keeping/kept_story_folder.h"

#include "files/private_folder.h"

namespace talevorn {

std::string KeptStoryFolderPath() {
  if (!PrivateFolderProblem(PrivateHome::State).empty()) return "";
  return PrivateFolderPath(PrivateHome::State);
}

std::string KeptStoryFolderProblem() {
  const std::string problem = PrivateFolderProblem(PrivateHome::State);
  // The literal is split after \xEA because the d that follows would be read as another hex digit.
  return problem.empty() ? "" : "Niezapisana praca nie b\xEA" "dzie zachowywana: " + problem + ".";
}

}  // namespace talevorn
