// FIFOs, sockets and devices, made for real: none of them is read as a
// story, none holds a reader or writer waiting, and a FIFO whose reader goes
// away fails the save instead of ending the program.

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include "bytes.h"
#include "child_process.h"
#include "files/file_error.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "files/state_file.h"
#include "files/write_signals.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::Outcome;
using testing::RunInChild;
using testing::ScratchFolder;

// What never waits must be done well within this.
constexpr std::chrono::milliseconds kAtOnce{1000};

struct Step {
  const char* name;
  std::function<void(const std::string&)> run;
};

const Step kReaders[] = {
    {"ReadProjectFile", [](const std::string& p) { ReadProjectFile(p); }},
    {"ReadGameFile", [](const std::string& p) { ReadGameFile(p); }},
    {"ReadStateFile", [](const std::string& p) { ReadStateFile(p); }},
};
const Step kWriters[] = {
    {"WriteProjectFile", [](const std::string& p) { WriteProjectFile(p, "T", "A", true); }},
    {"WriteGameFile", [](const std::string& p) { WriteGameFile(p, "T", "A", false); }},
    {"WriteStateFile", [](const std::string& p) { WriteStateFile(p); }},
};

std::string NoSetup() { return ""; }

// Runs the step in a child that must be done within kAtOnce.
Outcome AtOnce(const Step& step, const std::string& path) {
  return RunInChild(NoSetup, [&] { step.run(path); }, kAtOnce);
}

void ExpectFailure(const Outcome& outcome, int code, const std::string& message) {
  EXPECT_FALSE(outcome.timedOut) << "it waited";
  EXPECT_TRUE(outcome.failed) << "no failure";
  EXPECT_EQ(outcome.code, code) << outcome.message;
  EXPECT_EQ(outcome.message, message);
}

// A listening socket, as a program that serves one leaves it in a folder.
class Socket {
 public:
  explicit Socket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && path.size() < sizeof address.sun_path &&
             ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 1) == 0;
  }
  ~Socket() { ::close(fd_); }
  bool bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

class NonRegularFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    EventTexts(1, 0) = "Las";
    EventCount = 1;
    GameId = "Las";
  }

  ScratchFolder folder;
};

TEST_F(NonRegularFiles, NoneIsReadAndNoReadWaits) {
  const std::string fifo = folder / "kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = folder / "gniazdo";
  const Socket listening(socket);
  ASSERT_TRUE(listening.bound());
  for (const std::string& path : {fifo, socket, std::string("/dev/zero"), std::string("/dev/null")}) {
    for (const Step& reader : kReaders) {
      SCOPED_TRACE(std::string(reader.name) + " " + path);
      ExpectFailure(AtOnce(reader, path), kFileAccessDenied, "File access denied");
    }
  }
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(NonRegularFiles, AFifoWithNoReaderFailsTheSaveAtOnce) {
  const std::string fifo = folder / "kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = folder / "gniazdo";
  const Socket listening(socket);
  ASSERT_TRUE(listening.bound());
  for (const std::string& path : {fifo, socket}) {
    for (const Step& writer : kWriters) {
      SCOPED_TRACE(std::string(writer.name) + " " + path);
      ExpectFailure(AtOnce(writer, path), ENXIO, "I/O error 6");
    }
  }
  EXPECT_EQ(folder.Listing(), "gniazdo\nkolejka\n");
}

// A process that opens the FIFO for reading, takes the first byte written
// into it and ends. Returns once it has the FIFO open.
pid_t ReaderThatGoesAway(const std::string& fifo) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0 || ::write(ready[1], "r", 1) != 1) ::_exit(1);
    // Until a writer comes, the FIFO holds nothing to read and no end.
    pollfd written{.fd = fd, .events = POLLIN, .revents = 0};
    char first;
    ::_exit(::poll(&written, 1, 60000) == 1 && ::read(fd, &first, 1) == 1 ? 0 : 2);
  }
  ::close(ready[1]);
  char opened = 0;
  const bool ok = ::read(ready[0], &opened, 1) == 1;
  ::close(ready[0]);
  return ok ? pid : -1;
}

// The save fails with EPIPE, as it does in the programs, which ignore
// SIGPIPE from their start; the signal would end the program.
TEST_F(NonRegularFiles, AReaderGoingAwayFailsTheSave) {
  const std::string fifo = folder / "kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Far more than the FIFO holds, so that the save is still writing when the reader goes.
  EventTexts(1, 0) = std::string(4 << 20, 'x');
  for (const Step& writer : {kWriters[0], kWriters[1]}) {
    SCOPED_TRACE(writer.name);
    const pid_t reader = ReaderThatGoesAway(fifo);
    ASSERT_GT(reader, 0);
    const Outcome outcome = RunInChild(
        [] {
          IgnoreWriteSignals();
          return std::string();
        },
        [&] { writer.run(fifo); }, std::chrono::minutes(1));
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_EQ(status, 0) << "the reader did not get the first byte";
    ExpectFailure(outcome, EPIPE, "I/O error 32");
  }
}

}  // namespace
}  // namespace talevorn
