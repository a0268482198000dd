#pragma once

// The line-file operations on the single StoryFile handle. Every read and
// write of the project, game and saved-state files goes through them. A
// failure throws FileError; StoryFileGuard closes (and, for a write,
// discards) whatever the failing operation left open.

#include <cstdint>
#include <string>
#include <string_view>

namespace talevorn {

void OpenForReading(const std::string& path);
void CreateForWriting(const std::string& path);
void WriteTextLine(std::string_view text);
void WriteNumberLine(std::int32_t number);
std::string ReadTextLine();
std::int32_t ReadNumberLine();
// For a file open for writing: writes out what is held back, then puts the
// file in place of the destination.
void CloseStoryFile();

// Closes StoryFile when a file operation ends early; a write that did not
// reach CloseStoryFile leaves the destination as it was.
class StoryFileGuard {
 public:
  StoryFileGuard() = default;
  StoryFileGuard(const StoryFileGuard&) = delete;
  StoryFileGuard& operator=(const StoryFileGuard&) = delete;
  ~StoryFileGuard();
};

}  // namespace talevorn
