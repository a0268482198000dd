#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>

namespace talevorn::cli {

// Device and inode: the same file under any name, through symbolic and hard
// links too. nullopt for a path that names no file.
using FileIdentity = std::pair<dev_t, ino_t>;
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Whether both paths name one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace talevorn::cli
