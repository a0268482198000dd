#pragma once

#include <string>

namespace talevorn {

// Writes events 1..EventCount, then title, author and the state-saving line.
void WriteProjectFile(const std::string& path, const std::string& title, const std::string& author,
                      bool stateSaving);
// Fills the tables, EventCount, GameTitle, GameAuthor and StateSavingFlag as read.
// The caller has emptied the story with ClearStory.
void ReadProjectFile(const std::string& path);

}  // namespace talevorn
