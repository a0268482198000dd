#pragma once

// Helpers shared by the story-file tests: a private folder, whole-file bytes,
// a fresh story in memory, and the tables compared with their stash.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talevorn::testing {

// A folder of its own under $TMPDIR (or /tmp), removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Names of the entries in the folder, sorted.
  std::string Listing() const;

 private:
  std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);
// The lines of a file cut at CR LF; the last, empty piece after the final CR LF is dropped.
std::vector<std::string> CrLfLines(std::string_view bytes);

// Empties the tables and resets every story variable.
void FreshStory();

// Expects events 1..lastEvent of the story tables to equal what StashStory put aside.
void ExpectTablesEqualStash(std::int32_t lastEvent);

}  // namespace talevorn::testing
