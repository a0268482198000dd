#pragma once

// A folder of the test's own under the system temp folder (TMPDIR, or
// /tmp), removed with everything in it when the test is done with it.

#include <string>
#include <string_view>

namespace talevorn::testing {

class ScratchFolder {
 public:
  ScratchFolder();
  // Also where a test took permission bits away, whoever runs the test.
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Names of the entries in the folder, sorted, one a line.
  std::string Listing() const;

 private:
  std::string path_;
};

}  // namespace talevorn::testing
