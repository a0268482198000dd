/*
 * Splits paths purely as text, without asking the file system.
 */
#include "files/path.h"

namespace talevorn {

std::string FolderPrefixOf(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string FolderOf(std::string_view path) {
  const std::string prefix = FolderPrefixOf(path);
  if (prefix.empty()) return ".";
  // A prefix of one character is the root "/" and stays whole; "a/b" gives "a".
  return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}

// The result points into the caller's characters and must not outlive them; "a/" gives an empty
// name.
std::string_view FileNameOf(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace talevorn
