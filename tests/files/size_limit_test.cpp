// The size limit: a file larger than it is refused before a byte of it is
// read, one whose size says nothing stops there, a save past it keeps the
// old file, and what is read takes memory in proportion to the file.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "bytes.h"
#include "child_process.h"
#include "file_operations.h"
#include "files/file_error.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "files/size_limit.h"
#include "files/state_file.h"
#include "files/story_file.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::Outcome;
using testing::ReadBytes;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteBytes;

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

using Step = testing::FileOperation;
using testing::kReaders;
using testing::RowName;
using testing::RowPairName;

std::string NoSetup() { return ""; }

// Bytes the process has read from files so far.
std::uint64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

// The peak resident memory of the process so far.
std::uint64_t PeakMemory() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// A file of the size, holding `start` and then nothing but a hole.
void WriteSparse(const std::string& path, const std::string& start, std::uint64_t size) {
  WriteBytes(path, start);
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

// Runs the step in a child and hands back how it ended, how much it read
// and how much its memory grew.
struct Measured {
  Outcome outcome;
  std::uint64_t read = 0;
  std::uint64_t memory = 0;
};

Measured Measure(const std::function<void()>& step) {
  ScratchFolder channel;
  const std::string figures = channel / "figures";
  Measured measured;
  measured.outcome = RunInChild(NoSetup, [&] {
    testing::ResetStory();
    const std::uint64_t readBefore = BytesRead();
    const std::uint64_t memoryBefore = PeakMemory();
    try {
      step();
    } catch (...) {
      const std::uint64_t read = BytesRead() - readBefore;
      WriteBytes(figures, std::to_string(read) + " " + std::to_string(PeakMemory() - memoryBefore));
      throw;
    }
    WriteBytes(figures, std::to_string(BytesRead() - readBefore) + " " + std::to_string(PeakMemory() - memoryBefore));
  });
  std::ifstream(figures) >> measured.read >> measured.memory;
  return measured;
}

struct TooLarge {
  const char* name;
  std::uint64_t size;
  std::string message;
  friend void PrintTo(const TooLarge& c, std::ostream* os) { *os << c.name; }
};

class AFileAboveTheLimit : public ::testing::TestWithParam<std::tuple<TooLarge, Step>> {};

TEST_P(AFileAboveTheLimit, IsRefusedBeforeAByteOfItIsRead) {
  const auto& [c, reader] = GetParam();
  ScratchFolder folder;
  const std::string path = folder / "duzy.prj";
  // A count and one endless line: read, it would take all of its size in memory.
  WriteSparse(path, "1\r\nx", c.size);
  const Measured measured = Measure([&] { reader.run(path); });
  EXPECT_TRUE(measured.outcome.failed);
  EXPECT_EQ(measured.outcome.code, 0);
  EXPECT_EQ(measured.outcome.message, c.message);
  EXPECT_LT(measured.read, kReadPieceBytes) << "the file was read";
  EXPECT_LT(measured.memory, 4 * kMiB);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AFileAboveTheLimit,
                         ::testing::Combine(::testing::Values(TooLarge{"OneByteMore", kMaxStoryFileBytes + 1,
                                                                       "Za du\xBFy plik: 268435457 bajt\xF3w (najwy\xBF"
                                                                       "ej 268435456)"},
                                                              TooLarge{"SixBytesMore", kMaxStoryFileBytes + 6,
                                                                       "Za du\xBFy plik: 268435462 bajty (najwy\xBF"
                                                                       "ej 268435456)"},
                                                              TooLarge{"FiftySixBytesMore", kMaxStoryFileBytes + 56,
                                                                       "Za du\xBFy plik: 268435512 bajt\xF3w (najwy\xBF"
                                                                       "ej 268435456)"},
                                                              TooLarge{"ThreeGiB", std::uint64_t{3} << 30,
                                                                       "Za du\xBFy plik: 3221225472 bajty (najwy\xBF"
                                                                       "ej 268435456)"}),
                                            ::testing::ValuesIn(kReaders)),
                         RowPairName());

TEST(StoryFileSize, AFileOfTheLimitIsRead) {
  ScratchFolder folder;
  const std::string path = folder / "najwiekszy.prj";
  WriteSparse(path, "0\r\nTytu\xb3\r\nAutor\r\n  \r\n", kMaxStoryFileBytes);
  testing::ResetStory();
  ReadProjectFile(path);
  EXPECT_EQ(GameTitle, "Tytu\xb3");
  EXPECT_EQ(StateSavingFlag, "  ");
}

// A file under /proc says it holds nothing and goes on giving bytes.
TEST(StoryFileSize, AFileWhoseSizeSaysNothingStopsAtTheLimit) {
  const std::string endless = "/proc/self/pagemap";
  if (::access(endless.c_str(), R_OK) != 0) {
    GTEST_SKIP() << "no " << endless << " to read";
  }
  const Measured measured = Measure([&] { ReadProjectFile(endless); });
  EXPECT_TRUE(measured.outcome.failed);
  EXPECT_EQ(measured.outcome.code, 0);
  EXPECT_EQ(measured.outcome.message, "Za du\xBFy plik: ponad 268435456 bajt\xF3w");
  EXPECT_LE(measured.read, kMaxStoryFileBytes + 2 * kReadPieceBytes);
  EXPECT_LT(measured.memory, 8 * kMiB);
}

// Every text of the story in memory once (a game file's also in its shifted
// form), and a long line's growth on the way: at most three times the
// file's size, and a few MiB for the program's own buffers.
constexpr std::uint64_t kLongText = 48 * kMiB;

struct MemoryCase {
  const char* name;
  std::function<std::string()> bytes;
  Step read;
  friend void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingAFile : public ::testing::TestWithParam<MemoryCase> {};

// Every text of the story in memory once (a game file's also in its shifted
// form), and a long line's growth on the way: at most three times the
// file's size, and a few MiB for the program's own buffers.
TEST_P(ReadingAFile, TakesAtMostThreeTimesItsSizeInMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory and pads every allocation";
#endif
  ScratchFolder folder;
  const std::string path = folder / "plik";
  const std::string bytes = GetParam().bytes();
  WriteBytes(path, bytes);
  const Measured measured = Measure([&] { GetParam().read.run(path); });
  ASSERT_FALSE(measured.outcome.failed) << measured.outcome.message;
  RecordProperty(std::string("memory growth for ") + GetParam().name, std::to_string(measured.memory));
  EXPECT_LE(measured.memory, 3 * bytes.size() + 4 * kMiB);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadingAFile,
    ::testing::Values(
        MemoryCase{"OneLongText", [] { return "1\r\n" + std::string(kLongText, 'w') + "\r\n"; }, kReaders[0]},
        MemoryCase{"ManyTexts",
                   [] {
                     std::string bytes = "10000\r\n";
                     const std::string text(static_cast<std::size_t>(kLongText / 90000), 't');
                     for (int e = 0; e < 10000; ++e) {
                       for (int s = 0; s < 9; ++s) {
                         bytes += text + (s == 0 ? "\r\n" : "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
                       }
                     }
                     return bytes;
                   },
                   kReaders[0]},
        MemoryCase{"AGamesLongText", [] { return ".\r\n1\r\n" + std::string(kLongText, 'w') + "\r\n"; }, kReaders[1]}),
    RowName());

TEST(StoryFileSize, ASavePastTheLimitIsRefusedAndKeepsTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder / "las.prj";
  WriteBytes(path, "0\r\n\r\n\r\n \r\n");
  const Outcome outcome = RunInChild(NoSetup, [&] {
    testing::ResetStory();
    EventTexts(1, 0).assign(kMaxStoryFileBytes, 'x');
    EventCount = 1;
    WriteProjectFile(path, "T", "A", false);
  });
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.message, "Za du\xBFy plik: ponad 268435456 bajt\xF3w");
  EXPECT_EQ(ReadBytes(path), "0\r\n\r\n\r\n \r\n");
  EXPECT_EQ(folder.Listing(), "las.prj\n");
}

}  // namespace
}  // namespace talevorn
