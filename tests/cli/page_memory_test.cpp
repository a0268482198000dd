// The memory publish --html takes, measured in the real binary under an
// address-space limit: a page is made within a few times its story, and a
// story whose page would pass the size limit is refused without building it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"
#include "limited_run.h"

namespace talevorn::cli_test {
namespace {

// The program's own base (its libraries and buffers) and how many times
// the story it may take beside that: the story is read (a long line grows
// to twice its text while it is read) and its game file held once.
constexpr rlim_t kBaseBytes = rlim_t{32} << 20;
constexpr rlim_t kTimesTheStory = 3;

// A project of events with texts of `size` bytes each (unused where the
// address sanitizer skips the test below).
[[maybe_unused]] std::string ProjectOf(int events, std::size_t size) {
  std::string project = std::to_string(events) + "\r\n";
  std::string options;
  for (int o = 0; o < 8; ++o) options += "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  for (int e = 0; e < events; ++e) project.append(size, 'a').append("\r\n").append(options);
  return project + "T\r\nA\r\n \r\n";
}

struct PageMemory {
  const char* name;
  int events;
  std::size_t textBytes;
  int status;
  std::string err;  // "@" stands for the page
};

// One test for the table: under the address sanitizer it is skipped once.
TEST(CliPublishPage, TakesAFewTimesItsStory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer reserves more address space than any limit here";
#else
  const PageMemory cases[] = {
      {"OneLongText", 1, 24'000'000, 0, ""},
      {"ManyTexts", 2000, 12'000, 0, ""},
      // Its game file passes 192 MiB, so its base64 would pass 256 MiB.
      {"TooLargeForAPage", 1, 210'000'000, 2, "talevorn-cli: @: Za duży plik: ponad 268435456 bajtów.\n"},
  };
  for (const PageMemory& c : cases) {
    const std::string dir = FreshDir();
    const std::string story = dir + "/story.prj", page = dir + "/story.html";
    const std::size_t storyBytes = [&] {
      const std::string project = ProjectOf(c.events, c.textBytes);
      WriteBytes(story, project);
      return project.size();
    }();
    const LimitedRun run = RunCliWithin(
        {"publish", "--html", story, page},
        {.time = std::chrono::seconds(60), .memory = kBaseBytes + kTimesTheStory * storyBytes});
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    std::string err = c.err;
    if (const std::size_t at = err.find('@'); at != std::string::npos) err.replace(at, 1, page);
    EXPECT_EQ(run.err, err) << c.name;
    EXPECT_EQ(Exists(page), c.status == 0) << c.name;
    std::filesystem::remove_all(dir);
  }
#endif
}

}  // namespace
}  // namespace talevorn::cli_test
