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
#include <tuple>

#include "bytes.h"
#include "child_process.h"
#include "file_operations.h"
#include "files/file_error.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "files/state_file.h"
#include "files/write_signals.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::Outcome;
using testing::RunInChild;
using testing::ScratchFolder;

// What never waits must be done well within this.
constexpr std::chrono::milliseconds kAtOnce{1000};

using Step = testing::FileOperation;
using testing::kReaders;
using testing::kWriters;
using testing::RowName;
using testing::RowPairName;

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

enum class Kind { Fifo, Socket, ZeroDevice, NullDevice };

struct NonRegular {
  const char* name;
  Kind kind;
  friend void PrintTo(const NonRegular& c, std::ostream* os) { *os << c.name; }
};

// The test's own FIFO "kolejka" and listening socket "gniazdo" stand in its
// folder throughout; a device is the system's.
class ANonRegularFile : public NonRegularFiles, public ::testing::WithParamInterface<std::tuple<NonRegular, Step>> {
 protected:
  void SetUp() override {
    NonRegularFiles::SetUp();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(listening.bound());
  }

  std::string Path() const {
    switch (std::get<0>(GetParam()).kind) {
      case Kind::Fifo:
        return fifo;
      case Kind::Socket:
        return socket;
      case Kind::ZeroDevice:
        return "/dev/zero";
      case Kind::NullDevice:
        return "/dev/null";
    }
    return {};
  }
  const Step& step() const { return std::get<1>(GetParam()); }

  const std::string fifo = folder / "kolejka";
  const std::string socket = folder / "gniazdo";
  const Socket listening{socket};
};

using ANonRegularFileRead = ANonRegularFile;
using ANonRegularFileSaved = ANonRegularFile;

TEST_P(ANonRegularFileRead, IsRefusedAtOnce) {
  ExpectFailure(AtOnce(step(), Path()), kFileAccessDenied, "File access denied");
  struct stat st {};
  ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

INSTANTIATE_TEST_SUITE_P(Readers, ANonRegularFileRead,
                         ::testing::Combine(::testing::Values(NonRegular{"Fifo", Kind::Fifo},
                                                              NonRegular{"Socket", Kind::Socket},
                                                              NonRegular{"DevZero", Kind::ZeroDevice},
                                                              NonRegular{"DevNull", Kind::NullDevice}),
                                            ::testing::ValuesIn(kReaders)),
                         RowPairName());

// Nobody reads the FIFO or accepts at the socket.
TEST_P(ANonRegularFileSaved, WithNoReaderFailsAtOnce) {
  ExpectFailure(AtOnce(step(), Path()), ENXIO, "I/O error 6");
  EXPECT_EQ(folder.Listing(), "gniazdo\nkolejka\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, ANonRegularFileSaved,
                         ::testing::Combine(::testing::Values(NonRegular{"Fifo", Kind::Fifo},
                                                              NonRegular{"Socket", Kind::Socket}),
                                            ::testing::ValuesIn(kWriters)),
                         RowPairName());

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
class AFifosReader : public NonRegularFiles, public ::testing::WithParamInterface<Step> {};

TEST_P(AFifosReader, GoingAwayFailsTheSave) {
  const std::string fifo = folder / "kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Far more than the FIFO holds, so that the save is still writing when the reader goes.
  EventTexts(1, 0) = std::string(4 << 20, 'x');
  const pid_t reader = ReaderThatGoesAway(fifo);
  ASSERT_GT(reader, 0);
  const Outcome outcome = RunInChild(
      [] {
        IgnoreWriteSignals();
        return std::string();
      },
      [&] { GetParam().run(fifo); }, std::chrono::minutes(1));
  int status = 0;
  ::waitpid(reader, &status, 0);
  EXPECT_EQ(status, 0) << "the reader did not get the first byte";
  ExpectFailure(outcome, EPIPE, "I/O error 32");
}

INSTANTIATE_TEST_SUITE_P(Writers, AFifosReader, ::testing::Values(kWriters[0], kWriters[1]), RowName());

}  // namespace
}  // namespace talevorn
