// Output that cannot be written fails the command: into a full device, a pipe
// whose reader has gone, and past the file size limit, every command that
// writes standard output says why and exits 2 instead of reporting success.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "limited_run.h"

namespace talevorn::cli_test {
namespace {

enum class Sink { FullDevice, ClosedPipe, SizeLimit };

struct LostOutput {
  const char* name;
  std::vector<std::string> args;
  Sink sink;
  std::string reason;
  friend void PrintTo(const LostOutput& c, std::ostream* os) { *os << c.name; }
};

class LostOutputOf : public ::testing::TestWithParam<LostOutput> {};

TEST_P(LostOutputOf, FailsWithTheReason) {
  const std::string dir = FreshDir();
  // Restarts enough to write far more than the size limit lets through.
  std::string commands;
  for (int i = 0; i < 20; ++i) commands += "r\n";
  WriteBytes(dir + "/commands", commands + "q\n");
  RunLimits limits{.time = std::chrono::seconds(30), .input = dir + "/commands"};
  if (GetParam().sink == Sink::FullDevice && !Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  if (GetParam().sink == Sink::FullDevice) limits.output = "/dev/full";
  if (GetParam().sink == Sink::ClosedPipe) limits.closedPipe = true;
  if (GetParam().sink == Sink::SizeLimit) limits.fileSize = 1024;  // ulimit -f 1
  const LimitedRun run = RunCliWithin(GetParam().args, limits);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: standard output: " + GetParam().reason + ".\n");
  if (GetParam().sink == Sink::SizeLimit) {
    EXPECT_EQ(run.out.size(), 1024u) << "what fitted went out";
  }
}

const std::vector<std::string> kMap{"map", "--project", EXAMPLES_DIR "/las.prj"};
const std::vector<std::string> kPlay{"play", EXAMPLES_DIR "/las.gra"};
const std::vector<std::string> kStats{"stats", EXAMPLES_DIR "/las.prj"};
const std::vector<std::string> kHelp{"--help"};
const std::vector<std::string> kVersion{"--version"};
constexpr const char* kFull = "No space left on device";
constexpr const char* kGone = "Broken pipe";
constexpr const char* kTooLarge = "File too large";

INSTANTIATE_TEST_SUITE_P(CliOutput, LostOutputOf,
                         ::testing::Values(LostOutput{"MapIntoAFullDevice", kMap, Sink::FullDevice, kFull},
                                           LostOutput{"MapIntoAClosedPipe", kMap, Sink::ClosedPipe, kGone},
                                           LostOutput{"MapPastTheSizeLimit", kMap, Sink::SizeLimit, kTooLarge},
                                           LostOutput{"PlayIntoAFullDevice", kPlay, Sink::FullDevice, kFull},
                                           LostOutput{"PlayIntoAClosedPipe", kPlay, Sink::ClosedPipe, kGone},
                                           LostOutput{"PlayPastTheSizeLimit", kPlay, Sink::SizeLimit, kTooLarge},
                                           LostOutput{"StatsIntoAFullDevice", kStats, Sink::FullDevice, kFull},
                                           LostOutput{"StatsIntoAClosedPipe", kStats, Sink::ClosedPipe, kGone},
                                           LostOutput{"HelpIntoAFullDevice", kHelp, Sink::FullDevice, kFull},
                                           LostOutput{"VersionIntoAClosedPipe", kVersion, Sink::ClosedPipe, kGone}),
                         RowName());

// A command that writes nothing to standard output does not fail for its
// being closed; one that writes does.
TEST(CliOutput, AClosedDescriptorFailsOnlyWhatWritesToIt) {
  const std::string dir = FreshDir();
  const CliRun published = RunCli({"publish", EXAMPLES_DIR "/las.prj", dir + "/las.gra"}, "",
                                  {"LC_ALL=C.UTF-8"}, "", /*closedOutput=*/true);
  EXPECT_EQ(published.status, 0) << published.err;
  EXPECT_EQ(ReadBytes(dir + "/las.gra"), ReadBytes(EXAMPLES_DIR "/las.gra"));
  const CliRun mapped = RunCli(kMap, "", {"LC_ALL=C.UTF-8"}, "", /*closedOutput=*/true);
  EXPECT_EQ(mapped.status, 2);
  EXPECT_EQ(mapped.err, "talevorn-cli: standard output: Bad file descriptor.\n");
}

}  // namespace
}  // namespace talevorn::cli_test
