#pragma once

// The story files' readers and writers by name, for the tests that provoke
// the same failure under each of them.

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace talevorn::testing {

struct FileOperation {
  const char* name;
  std::function<void(const std::string& path)> run;
  friend void PrintTo(const FileOperation& operation, std::ostream* os) { *os << operation.name; }
};

// ReadProjectFile, ReadGameFile, ReadStateFile.
extern const std::array<FileOperation, 3> kReaders;
// WriteProjectFile, WriteGameFile, WriteStateFile, of the story in the tables.
extern const std::array<FileOperation, 3> kWriters;
std::vector<FileOperation> ReadersAndWriters();

}  // namespace talevorn::testing
