/*
 * Wraps the readers and writers of the three story formats in callables that take only a path,
 * with fixed titles and authors for the writers.
 */
#include "file_operations.h"

#include "files/game_file.h"
#include "files/project_file.h"
#include "files/state_file.h"

namespace talevorn::testing {

const std::array<FileOperation, 3> kReaders = {{
    {"ReadProjectFile", [](const std::string& p) { ReadProjectFile(p); }},
    {"ReadGameFile", [](const std::string& p) { ReadGameFile(p); }},
    {"ReadStateFile", [](const std::string& p) { ReadStateFile(p); }},
}};

const std::array<FileOperation, 3> kWriters = {{
    {"WriteProjectFile", [](const std::string& p) { WriteProjectFile(p, "T", "A", true); }},
    {"WriteGameFile", [](const std::string& p) { WriteGameFile(p, "T", "A", false); }},
    {"WriteStateFile", [](const std::string& p) { WriteStateFile(p); }},
}};

std::vector<FileOperation> ReadersAndWriters() {
  // Both arrays are filled during static initialisation, so a call from another file's static
  // initialiser may find them still empty.
  std::vector<FileOperation> all(kReaders.begin(), kReaders.end());
  all.insert(all.end(), kWriters.begin(), kWriters.end());
  return all;
}

}  // namespace talevorn::testing
