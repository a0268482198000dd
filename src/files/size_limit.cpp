#include "files/size_limit.h"

#include <string>

#include "files/file_error.h"

namespace talevorn {
namespace {

// "bajty" after 2, 3 and 4 (but not 12, 13 and 14) in the last digits, "bajtów" after the others.
const char* BytesWord(std::uint64_t count) {
  const std::uint64_t units = count % 10;
  const std::uint64_t tens = count % 100 / 10;
  return units >= 2 && units <= 4 && tens != 1 ? "bajty" : "bajt\xF3w";
}

const std::string kHead = "Za du\xBFy plik: ";

}  // namespace

void RefuseFileSize(std::uint64_t size) {
  throw FileError(0, kHead + std::to_string(size) + " " + BytesWord(size) + " (najwy\xBF" "ej " +
                         std::to_string(kMaxStoryFileBytes) + ")");
}

void RefuseFileBeyondLimit() {
  throw FileError(0, kHead + "ponad " + std::to_string(kMaxStoryFileBytes) + " " + BytesWord(kMaxStoryFileBytes));
}

}  // namespace talevorn
