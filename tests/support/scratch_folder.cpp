/*
 * Makes a uniquely named folder for a test and takes it away again, even where a test removed
 * permission bits. The constructor throws when it cannot make the folder, while the destructor
 * works with error codes that it ignores.
 */
#include "scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace talevorn::testing {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "talevorn-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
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
    // The iterator enters a folder when it is incremented, so the bits are back in time. Links are
    // passed over, as permissions would follow them to their targets.
    if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) giveBack(entry->path());
  }
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives its entries in no specified order.
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const auto& name : names) listing += name + "\n";
  return listing;
}

}  // namespace talevorn::testing
