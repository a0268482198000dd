#pragma once

// The editor's story put aside while an operation that may fail part-way
// replaces it: the tables go into the backup tables, which are free while
// the editor is shown, and EventCount, GameTitle, GameAuthor and
// StateSavingFlag are kept here. Unless the operation keeps what it made,
// all of it comes back when the backup goes.

#include <cstdint>
#include <string>

namespace talevorn {

class StoryBackup {
 public:
  StoryBackup();
  ~StoryBackup();
  StoryBackup(const StoryBackup&) = delete;
  StoryBackup& operator=(const StoryBackup&) = delete;

  // The operation succeeded: the story stays as it left it.
  void Keep() { kept_ = true; }

 private:
  std::int32_t eventCount_;
  std::string gameTitle_;
  std::string gameAuthor_;
  std::string stateSavingFlag_;
  bool kept_ = false;
};

}  // namespace talevorn
