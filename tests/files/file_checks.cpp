/*
 * Cuts written bytes into lines and compares the story tables with their stashed copies.
 */
#include "file_checks.h"

#include <gtest/gtest.h>

#include "model/story.h"

namespace talevorn::testing {

std::vector<std::string> CrLfLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const auto end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes);
      break;
    }
    lines.emplace_back(bytes.substr(0, end));
    // The piece goes in before its CR LF is dropped, so "a\r\n\r\n" gives "a" and "".
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

void ExpectTablesEqualStash(std::int32_t lastEvent) {
  for (std::int32_t e = 1; e <= lastEvent; ++e) {
    for (int s = 0; s < kSlots; ++s) {
      // A failure returns from this helper alone; callers need ASSERT_NO_FATAL_FAILURE to stop
      // too.
      ASSERT_EQ(EventTexts(e, s), BackupTexts(e, s)) << e << "/" << s;
      for (int k = 1; k <= kFields; ++k) ASSERT_EQ(EventNumbers(e, s, k), BackupNumbers(e, s, k)) << e << "/" << s;
    }
  }
}

}  // namespace talevorn::testing
