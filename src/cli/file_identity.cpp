/*
 * Recognises one file behind two paths by what stat reports.
 */
#include "cli/file_identity.h"

#include <sys/stat.h>

namespace talevorn::cli {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity(st.st_dev, st.st_ino);
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> first = IdentityOf(a);
  // Two missing paths both give nullopt, which compare equal, hence the has_value test.
  return first.has_value() && first == IdentityOf(b);
}

}  // namespace talevorn::cli
