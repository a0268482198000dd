/*
 * Collects the problems of the story folder and the word list, skipping empty ones; with none, no
 * box appears.
 */
#include "shell/private_files_notice.h"

#include <string>

#include "keeping/kept_story_folder.h"
#include "spelling/personal_word_list.h"
#include "toolkit/messages.h"
#include "toolkit/text.h"

namespace talevorn {

void TellWhatIsNotKept(std::ostream& err) {
  std::string message;
  for (const std::string& problem : {KeptStoryFolderProblem(), spelling::PersonalWordListProblem()}) {
    if (problem.empty()) continue;
    err << "talevorn: " << tk::Utf8(problem) << "\n";
    message += (message.empty() ? "" : "\n") + problem;
  }
  // Flushed so that the lines are out before the box comes up.
  err.flush();
  if (!message.empty()) tk::ShowMessage(message);
}

}  // namespace talevorn
