#pragma once

// A broken invariant is a finding: it is reported and the process stops at
// once, so that libFuzzer keeps the input (and a test run fails loudly).
// Inputs reach the readers as real files in a folder of this process's own
// on a tmpfs.

#include <string>
#include <string_view>

namespace talevorn::fuzz {

[[noreturn]] void Finding(const char* what);
inline void Require(bool holds, const char* what) {
  if (!holds) Finding(what);
}

// A file in the scratch folder (under /dev/shm when there is one), which is
// made on first use and removed when the process exits.
std::string ScratchPath(const std::string& name);
// Writes bytes to path, replacing what it held.
void WriteScratch(const std::string& path, std::string_view bytes);
std::string ReadScratch(const std::string& path);

}  // namespace talevorn::fuzz
