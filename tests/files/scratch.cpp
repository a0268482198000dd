/*
 * Tests get a throwaway folder, move raw bytes in and out of it, and start from an empty story
 * held in global tables. Failing to create the folder, or to read or write a file, throws
 * std::runtime_error, so a broken setup can't pass for a result; cleanup ignores its errors.
 */
#include "scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "model/story.h"

namespace talevorn::testing {

ScratchFolder::ScratchFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/talevorn-files-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real name only after this call; when
  // it throws, no destructor runs.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // Only root may empty a folder whose bits a test took away; anyone else
  // needs them back first, in every folder below too.
  std::error_code ignored;
  const auto giveBack = [&ignored](const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  };
  giveBack(path_);
  for (auto entry = std::filesystem::recursive_directory_iterator(path_, ignored);
       entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
    // The bits must come back before increment steps into the folder, or its entries stay out of
    // reach. Links are passed over because permissions would follow them to a target outside.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) giveBack(entry->path());
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting lets tests compare the listing with a fixed string.
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const auto& name : names) listing += name + "\n";
  return listing;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// "a\r\n\r\nb" gives "a", "" and "b"; a lone CR or LF stays inside its line.
std::vector<std::string> CrLfLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes);
      break;
    }
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

void FreshStory() {
  ClearStory();
  for (std::int32_t e = 0; e <= kEventsStored; ++e) Visited(e) = 0;
  CurrentEvent = 0;
  SavedEvent = 0;
  EventCount = 0;
  GameTitle.clear();
  GameAuthor.clear();
  StateSavingFlag.clear();
  GameId.clear();
}

void ExpectTablesEqualStash(std::int32_t lastEvent) {
  // Slots count from 0, fields from 1. ASSERT_EQ leaves this function at the first difference, but
  // the calling test goes on.
  for (std::int32_t e = 1; e <= lastEvent; ++e) {
    for (int s = 0; s < kSlots; ++s) {
      ASSERT_EQ(EventTexts(e, s), BackupTexts(e, s)) << e << "/" << s;
      for (int k = 1; k <= kFields; ++k) ASSERT_EQ(EventNumbers(e, s, k), BackupNumbers(e, s, k)) << e << "/" << s;
    }
  }
}

}  // namespace talevorn::testing
