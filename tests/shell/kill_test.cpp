// The program itself under a scripted author (scripted_author.cpp), killed
// with SIGKILL at random moments and started again: the story restored is
// the story as it stood at the author's last step, with all typing older
// than 2 s, and never lost. The same script run without pauses and to its
// end ("dry") gives every state the story passes through, so that a state
// the kill cut off before it was reported is known too. TALEVORN_KILLS
// (default 3) and TALEVORN_KILL_SEED (default 1) make longer runs, with
// TALEVORN_SCRIPTED_AUTHOR naming a copy of the author's program for them.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "bytes.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

namespace fs = std::filesystem;

long long NowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int EnvNumber(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : otherwise;
}

struct Line {
  int index;
  std::string kind;
  long long ms;
  std::string hash;
  bool unsaved;
};

std::vector<Line> Lines(const std::string& output) {
  std::vector<Line> lines;
  std::istringstream in(output);
  Line line;
  int unsaved = 0;
  while (in >> line.index >> line.kind >> line.ms >> line.hash >> unsaved) {
    line.unsaved = unsaved != 0;
    lines.push_back(line);
  }
  return lines;
}

// The author's program in its own home, with its output read until it ends
// or, with killAfterMs >= 0, that long after its first line, then killed.
class AuthorRun {
 public:
  AuthorRun(const std::string& home, const std::string& mode, unsigned seed) {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen",
                                    "HOME=" + home,
                                    "XDG_STATE_HOME=" + home + "/state",
                                    "XDG_DATA_HOME=" + home + "/data",
                                    "XDG_CONFIG_HOME=" + home + "/config",
                                    "XDG_RUNTIME_DIR=" + home,
                                    "TALEVORN_AUTHOR_MODE=" + mode,
                                    "TALEVORN_AUTHOR_SEED=" + std::to_string(seed),
                                    "TALEVORN_AUTHOR_FILES=" + home + "/files"};
    std::vector<char*> environment;
    for (std::string& variable : env) environment.push_back(variable.data());
    environment.push_back(nullptr);
    const char* copy = std::getenv("TALEVORN_SCRIPTED_AUTHOR");
    std::string program = copy != nullptr ? copy : SCRIPTED_AUTHOR;
    char* argv[] = {program.data(), nullptr};
    int output[2];
    if (::pipe(output) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    fd_ = output[0];
  }
  ~AuthorRun() {
    if (pid_ > 0) Kill();
    if (fd_ >= 0) ::close(fd_);
  }

  // Reads until the end of the output, or, with killAfterMs >= 0, kills it
  // that long after the output first satisfies `ready` (by default, once
  // it holds a line).
  void Read(long long killAfterMs, const std::function<bool(const std::string&)>& ready = nullptr) {
    const auto limit = NowMs() + 120000;
    long long killAt = -1;
    while (NowMs() < limit) {
      const bool isReady = ready ? ready(output_) : output_.find('\n') != std::string::npos;
      if (killAfterMs >= 0 && killAt < 0 && isReady) killAt = NowMs() + killAfterMs;
      if (killAt >= 0 && NowMs() >= killAt) {
        killedAt_ = NowMs();
        Kill();
        break;
      }
      pollfd ready{fd_, POLLIN, 0};
      if (::poll(&ready, 1, 5) <= 0) continue;
      char bytes[4096];
      const ssize_t got = ::read(fd_, bytes, sizeof bytes);
      if (got <= 0) break;
      output_.append(bytes, static_cast<std::size_t>(got));
    }
    // What was written before the kill is still in the pipe.
    char bytes[4096];
    ssize_t got;
    while ((got = ::read(fd_, bytes, sizeof bytes)) > 0) output_.append(bytes, static_cast<std::size_t>(got));
    if (pid_ > 0) {
      ::waitpid(pid_, &status_, 0);
      pid_ = 0;
    }
  }

  const std::string& Output() const { return output_; }
  long long KilledAt() const { return killedAt_; }
  bool Ended() const { return WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

 private:
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    pid_ = 0;
  }

  pid_t pid_ = 0;
  int fd_ = -1;
  std::string output_;
  long long killedAt_ = -1;
  int status_ = 0;
};

// A home with the story the author opens.
std::string NewHome(const testing::ScratchFolder& scratch, const std::string& name) {
  const std::string home = scratch / name;
  fs::create_directories(home + "/files");
  testing::ResetStory();
  EventTexts(1, 0) = "Las";
  EventTexts(2, 0) = "Polana";
  EventCount = 2;
  WriteProjectFile(home + "/files/a.prj", "Las", "Anna", false);
  return home;
}

TEST(KilledAtRandom, TheRestoredStoryIsTheLastStepWithTheTypingOlderThanTwoSeconds) {
  const int kills = EnvNumber("TALEVORN_KILLS", 3);
  const unsigned seed = static_cast<unsigned>(EnvNumber("TALEVORN_KILL_SEED", 1));
  std::mt19937 random(seed);
  testing::ScratchFolder scratch;
  int restored = 0, offeredNothing = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const unsigned script = seed * 1000U + static_cast<unsigned>(kill % 5);
    // Every state the script passes through, in order.
    AuthorRun dry(NewHome(scratch, "dry" + std::to_string(kill)), "dry", script);
    dry.Read(-1);
    ASSERT_TRUE(dry.Ended()) << "the dry run of script " << script << " did not end well";
    const std::vector<Line> states = Lines(dry.Output());
    ASSERT_GT(states.size(), 1u);

    const std::string home = NewHome(scratch, "run" + std::to_string(kill));
    AuthorRun run(home, "run", script);
    run.Read(static_cast<long long>(random() % 4000));
    const std::vector<Line> logged = Lines(run.Output());
    ASSERT_FALSE(logged.empty()) << "the author never began";
    ASSERT_GE(run.KilledAt(), 0) << "the run ended before its kill";

    AuthorRun check(home, "check", 0);
    check.Read(-1);
    ASSERT_TRUE(check.Ended()) << "the restart did not come up";
    std::string hash = check.Output();
    while (!hash.empty() && hash.back() == '\n') hash.pop_back();

    // The oldest state the restored story may be: the last step reported,
    // or later typing that is older than 2 s; the newest: the one after
    // the last reported, which the kill may have cut off from its report.
    std::size_t oldest = 0;
    for (const Line& line : logged) {
      ASSERT_EQ(line.hash, states.at(static_cast<std::size_t>(line.index)).hash) << "the script is not repeatable";
      if (line.kind == "step" || line.ms < run.KilledAt() - 2000) oldest = static_cast<std::size_t>(line.index);
    }
    const std::size_t newest = std::min(states.size() - 1, static_cast<std::size_t>(logged.back().index) + 1);
    bool matched = false;
    bool savedInBetween = false;
    for (std::size_t i = oldest; i <= newest; ++i) {
      matched = matched || states[i].hash == hash;
      savedInBetween = savedInBetween || !states[i].unsaved;
    }
    const std::string empty = states.front().hash;  // the empty story the program starts with
    if (!matched && hash == empty && savedInBetween) {
      ++offeredNothing;
      continue;
    }
    ASSERT_TRUE(matched) << "killed at " << run.KilledAt() << "\nreported:\n" << run.Output() << "states:\n"
                         << dry.Output() << "kill " << kill << " (script " << script << ") after state " << logged.back().index
                         << ": restored " << hash << ", expected one of states " << oldest << ".." << newest;
    ++restored;
  }
  std::printf("kills: %d, restored as expected: %d, nothing to restore (saved): %d\n", kills, restored,
              offeredNothing);
}

// Two programs at once in one home: neither is offered the other's story at
// its start, each keeps a journal of its own, and after both are killed the
// next start offers both, each story whole and its own.
TEST(TwoProgramsAtOnce, KeepTwoJournalsAndNeverOfferEachOthersWork) {
  testing::ScratchFolder scratch;
  std::vector<std::string> states;
  for (const unsigned script : {7001U, 7002U}) {
    AuthorRun dry(NewHome(scratch, "dry" + std::to_string(script)), "dry", script);
    dry.Read(-1);
    ASSERT_TRUE(dry.Ended());
    for (const Line& line : Lines(dry.Output())) states.push_back(line.hash);
  }
  const std::string home = NewHome(scratch, "both");
  AuthorRun first(home, "run", 7001), second(home, "run", 7002);
  // Each killed once it has reported a step that changed its story.
  const auto changedByAStep = [](const std::string& output) {
    for (const Line& line : Lines(output)) {
      if (line.kind == "step" && line.unsaved) return true;
    }
    return false;
  };
  first.Read(0, changedByAStep);
  second.Read(0, changedByAStep);
  const std::vector<Line> firstLines = Lines(first.Output()), secondLines = Lines(second.Output());
  ASSERT_FALSE(firstLines.empty());
  ASSERT_FALSE(secondLines.empty());
  EXPECT_EQ(firstLines.front().hash, states.front()) << "the first program started with a story restored";
  EXPECT_EQ(secondLines.front().hash, states.front()) << "the second program was offered the first one's story";
  int journals = 0;
  std::string listing;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home + "/state/talevorn")) {
    listing += entry.path().string() + "\n";
    journals += entry.path().filename().string().rfind("journal-", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(journals, 2) << "each program keeps a journal of its own:\n" << listing << first.Output() << "--\n"
                         << second.Output();

  AuthorRun check(home, "check", 0);
  check.Read(-1);
  ASSERT_TRUE(check.Ended());
  std::string hash = check.Output();
  while (!hash.empty() && hash.back() == '\n') hash.pop_back();
  EXPECT_NE(std::find(states.begin(), states.end(), hash), states.end())
      << "the restored story is no story either program passed through";
  // The programs' own saves and "Nowy" made backups too; "Nie" made one.
  int refused = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(home + "/state/talevorn/backups")) {
    if (entry.path().extension() != ".info") continue;
    refused += testing::ReadBytes(entry.path()).find("\nname Nie\n") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(refused, 1) << "the other story, answered Nie, went to the backups";
}

}  // namespace
}  // namespace talevorn
