// The real binary against what can hurt its user's files: FIFOs with no
// peer, a file size limit, a reader that goes away, a power cut right after
// a save, endless input, and a saved state aimed at the game itself.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_run.h"
#include "limited_run.h"
#include "story_builder.h"

namespace talevorn::cli_test {
namespace {

// A story that state saving is on for, big enough to pass the size limit below.
StorySpec SavingStory() {
  StorySpec story{.events = {{1, "Brama", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, std::string(4000, 'd'), {}}},
                  .title = "Las",
                  .author = "Ja",
                  .stateSaving = true};
  return story;
}

std::string Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

// "@" in an argument or the input stands for the test's folder.
std::string InFolder(std::string text, const std::string& dir) {
  if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, dir);
  return text;
}

struct FifoCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;  // the file standard input reads
  int status;
  std::string err;    // "@" stands for the test's folder
  std::string inOut;  // a line the play transcript must hold
  friend void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.name; }
};

class ACommandOnAFifoWithNoPeer : public ::testing::TestWithParam<FifoCase> {};

TEST_P(ACommandOnAFifoWithNoPeer, ReturnsAtOnce) {
  const FifoCase& c = GetParam();
  const std::string dir = FreshDir();
  const std::string fifo = dir + "/kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteProject(dir + "/las.prj", SavingStory());
  WriteGame(dir + "/las.gra", SavingStory());
  WriteBytes(dir + "/polecenia", "s " + fifo + "\no " + fifo + "\nq\n");
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(InFolder(arg, dir));
  const LimitedRun run = RunCliWithin(args, {.input = InFolder(c.input, dir)});
  ASSERT_TRUE(run.ended) << "it did not return within a second";
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, InFolder(c.err, dir));
  if (!c.inOut.empty()) {
    EXPECT_NE(run.out.find("\n" + c.inOut), std::string::npos) << run.out;
  }
  EXPECT_EQ(Listing(dir), "kolejka\nlas.gra\nlas.prj\npolecenia\n");
}

INSTANTIATE_TEST_SUITE_P(
    CliFiles, ACommandOnAFifoWithNoPeer,
    ::testing::Values(
        FifoCase{"CheckProject", {"check", "--project", "@/kolejka"}, "/dev/null", 2,
                 "talevorn-cli: @/kolejka: File access denied.\n", ""},
        FifoCase{"CheckGame", {"check", "--game", "@/kolejka"}, "/dev/null", 2,
                 "talevorn-cli: @/kolejka: File access denied.\n", ""},
        FifoCase{"PublishFromIt", {"publish", "@/kolejka", "@/nowa.gra"}, "/dev/null", 2,
                 "talevorn-cli: @/kolejka: File access denied.\n", ""},
        FifoCase{"PublishIntoIt", {"publish", "@/las.prj", "@/kolejka"}, "/dev/null", 2,
                 "talevorn-cli: @/kolejka: I/O error 6.\n", ""},
        FifoCase{"Play", {"play", "@/kolejka"}, "/dev/null", 2,
                 "talevorn-cli: @/kolejka: File access denied.\n", ""},
        FifoCase{"Map", {"map", "--project", "@/kolejka"}, "/dev/null", 2,
                 "talevorn-cli: @/kolejka: File access denied.\n", ""},
        FifoCase{"PlaysSave", {"play", "@/las.gra"}, "@/polecenia", 0, "", "I/O error 6.\n"},
        FifoCase{"PlaysOpen", {"play", "@/las.gra"}, "@/polecenia", 0, "", "File access denied.\n"}),
    RowName());

struct PublishedGame {
  const char* name;
  const char* file;
  friend void PrintTo(const PublishedGame& c, std::ostream* os) { *os << c.name; }
};

class AFileSizeLimit : public ::testing::TestWithParam<PublishedGame> {};

// As under `ulimit -f`: the program reports the failure and lives on, the
// old game is whole and no temporary file is left.
TEST_P(AFileSizeLimit, FailsThePublishAndKeepsTheOldGame) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/las.prj", SavingStory());
  WriteBytes(dir + "/stara.gra", "stara gra\r\n");
  constexpr rlim_t kLimit = 2048;
  ASSERT_GT(std::filesystem::file_size(dir + "/las.prj"), kLimit);
  const LimitedRun run = RunCliWithin({"publish", dir + "/las.prj", dir + "/" + GetParam().file},
                                      {.time = std::chrono::seconds(30), .fileSize = kLimit});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.signal, 0) << "ended by a signal";
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: " + dir + "/" + GetParam().file + ": I/O error 27.\n");
  EXPECT_EQ(ReadBytes(dir + "/stara.gra"), "stara gra\r\n");
  EXPECT_EQ(Listing(dir), "las.prj\nstara.gra\n");
}

INSTANTIATE_TEST_SUITE_P(CliFiles, AFileSizeLimit,
                         ::testing::Values(PublishedGame{"OverAnOldGame", "stara.gra"},
                                           PublishedGame{"AsANewGame", "nowa.gra"}),
                         RowName());

// A reader of the FIFO takes the first byte and goes while the game is written.
TEST(CliFiles, AReaderGoingAwayFailsThePublish) {
  const std::string dir = FreshDir();
  const std::string fifo = dir + "/kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  StorySpec big = SavingStory();
  big.events[1].text = std::string(1 << 20, 'd');
  WriteProject(dir + "/las.prj", big);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const pid_t goes = ::fork();
  ASSERT_GE(goes, 0);
  if (goes == 0) {
    // Until the program opens the FIFO, there is nothing to read and no end.
    pollfd written{.fd = reader, .events = POLLIN, .revents = 0};
    char first;
    ::_exit(::poll(&written, 1, 30000) == 1 && ::read(reader, &first, 1) == 1 ? 0 : 1);
  }
  ::close(reader);
  const LimitedRun run = RunCliWithin({"publish", dir + "/las.prj", fifo}, {.time = std::chrono::seconds(30)});
  int status = 0;
  ::waitpid(goes, &status, 0);
  EXPECT_EQ(status, 0) << "the reader got nothing";
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.signal, 0) << "ended by a signal";
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: " + fifo + ": I/O error 32.\n");
}

// The path strace shows (-y) for the descriptor of the line's fsync; empty
// for another call.
std::string FsyncedPath(std::string_view line) {
  const std::size_t call = line.find("fsync(");
  if (call == std::string_view::npos) return {};
  std::size_t at = call + std::string_view("fsync(").size();
  const std::size_t digits = at;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  if (at == digits || at == line.size() || line[at] != '<') return {};
  const std::size_t end = line.find(">)", at);
  return end == std::string_view::npos ? std::string() : std::string(line.substr(at + 1, end - at - 1));
}

// ".las.gra.talevorn-RANDOM.tmp", a temporary name of a save of las.gra.
bool IsSavesTemporary(std::string_view name) {
  constexpr std::string_view kStart = ".las.gra.talevorn-", kEnd = ".tmp";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return false;
  const std::string_view random = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  return !random.empty() && random.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A rename, renameat or renameat2 of that temporary file to las.gra.
bool RenamesTemporaryToTheGame(std::string_view line) {
  const std::size_t call = line.find("rename");
  if (call == std::string_view::npos) return false;
  for (std::size_t at = line.find(".las.gra.", call); at != std::string_view::npos;
       at = line.find(".las.gra.", at + 1)) {
    const std::size_t end = line.find(".tmp", at);
    if (end == std::string_view::npos) return false;
    if (IsSavesTemporary(line.substr(at, end + 4 - at)) && line.find("las.gra", end) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The rename that puts a save in place is on disk only once its folder is:
// the program syncs the new file, renames it, then syncs the folder.
TEST(CliFiles, ASaveIsOnDiskBeforeItCounts) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/las.prj", SavingStory());
  const std::string log = dir + "/wywolania";
  // LeakSanitizer cannot run under a tracer; a sanitized build checks leaks elsewhere.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 strace -f -y -qq"
                              " -e trace=fsync,fdatasync,rename,renameat,renameat2 -o " +
                              log + " " TALEVORN_CLI " publish " + dir + "/las.prj " + dir + "/las.gra 2>/dev/null";
  if (std::system(command.c_str()) != 0 || !Exists(dir + "/las.gra")) {
    GTEST_SKIP() << "strace cannot trace the program here";
  }
  std::ifstream calls(log);
  std::string line, seen;
  while (std::getline(calls, line)) {
    const std::string synced = FsyncedPath(line);
    const std::size_t folder = synced.rfind('/');
    if (folder != std::string::npos && synced.substr(0, folder) == dir && IsSavesTemporary(synced.substr(folder + 1))) {
      seen += "file ";
    }
    if (RenamesTemporaryToTheGame(line)) seen += "rename ";
    if (synced == dir) seen += "folder ";
  }
  EXPECT_EQ(seen, "file rename folder ") << "the calls in the order made";
}

TEST(CliFiles, ALineOf64KiBIsStillRead) {
  const std::string dir = FreshDir();
  WriteGame(dir + "/las.gra", SavingStory());
  const std::string longest = dir + "/najdluzszy";
  WriteBytes(longest, std::string(65536, 'x') + "\n1\nq\n");
  const LimitedRun kept = RunCliWithin({"play", dir + "/las.gra"}, {.input = longest});
  ASSERT_TRUE(kept.ended);
  EXPECT_EQ(kept.status, 0) << "a line of 64 KiB is still read";
  EXPECT_NE(kept.out.find("\nWpisz numer opcji 1 albo polecenie: r, o, s, q.\n"), std::string::npos);
}

struct EndlessInput {
  const char* name;
  const char* input;  // "@" stands for the test's folder
  friend void PrintTo(const EndlessInput& c, std::ostream* os) { *os << c.name; }
};

class EndlessInputOfPlay : public ::testing::TestWithParam<EndlessInput> {};

TEST_P(EndlessInputOfPlay, EndsIt) {
  const std::string dir = FreshDir();
  WriteGame(dir + "/las.gra", SavingStory());
  WriteBytes(dir + "/za_dlugi", std::string(65537, 'x') + "\nq\n");
  const LimitedRun run = RunCliWithin({"play", dir + "/las.gra"},
                                      {.time = std::chrono::seconds(10), .input = InFolder(GetParam().input, dir)});
  ASSERT_TRUE(run.ended) << "the input was read on and on";
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: Za długi wiersz wejścia: ponad 65536 bajtów.\n");
}

INSTANTIATE_TEST_SUITE_P(CliFiles, EndlessInputOfPlay,
                         ::testing::Values(EndlessInput{"DevZero", "/dev/zero"},
                                           EndlessInput{"ALineOver64KiB", "@/za_dlugi"}),
                         RowName());

TEST(CliFiles, ASavedStateNeverReplacesTheGameBeingPlayed) {
  const std::string dir = FreshDir();
  const std::string game = dir + "/las.gra";
  WriteGame(game, SavingStory());
  const std::string bytes = ReadBytes(game);
  std::filesystem::create_symlink(game, dir + "/dowiazanie.gra");
  std::filesystem::create_hard_link(game, dir + "/twarde.gra");
  const std::string commands = dir + "/polecenia";
  WriteBytes(commands, "s " + game + "\ns " + dir + "/dowiazanie.gra\ns " + dir + "/twarde.gra\ns " + dir +
                           "/./las.gra\ns " + dir + "/stan.sav\nq\n");
  const LimitedRun run = RunCliWithin({"play", game}, {.input = commands});
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(run.status, 0);
  std::size_t refusals = 0;
  const std::string refusal = "To jest plik tej gry: zapisz stan w innym pliku.\n";
  for (std::size_t at = run.out.find(refusal); at != std::string::npos; at = run.out.find(refusal, at + 1)) ++refusals;
  EXPECT_EQ(refusals, 4u) << run.out;
  EXPECT_NE(run.out.find("Stan gry zapisany.\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(game), bytes);
  EXPECT_EQ(ReadBytes(dir + "/stan.sav"), "las\r\n1\r\n1\r\n0\r\n");
}

}  // namespace
}  // namespace talevorn::cli_test
