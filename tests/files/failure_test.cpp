// Every failure is provoked for real on this machine: missing files and
// folders, permissions, descriptor and size limits, a full device, locks.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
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
#include "files/story_file.h"
#include "files/write_signals.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::AsUnprivilegedUser;
using testing::LockHeldElsewhere;
using testing::Outcome;
using testing::ReadBytes;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteBytes;

// What a file holds before a save that must fail; finding these 16 bytes again shows that the old
// file was left alone. The first line differs from the "2" that a save of the SetUp story writes.
const std::string kOldContent = "1\r\nstara tre\x9c\x9c\r\n";

using Step = testing::FileOperation;
using testing::kReaders;
using testing::kWriters;
using testing::ReadersAndWriters;
using testing::RowName;
using testing::RowPairName;

// Common ground of the tests: a scratch folder, a small story of two events, and checks for a
// failure in this process (ExpectFailure) or in a child (ExpectOutcome).
class FileFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    EventTexts(1, 0) = "Las";
    EventTexts(2, 4) = std::string(2000, 'x');
    EventCount = 2;
    GameId = "Las";
  }

  // Runs step on path, expecting the failure code and message.
  static void ExpectFailure(const Step& step, const std::string& path, int code, const std::string& message) {
    // The step's name goes into each failure message below, since several steps share these lines.
    SCOPED_TRACE(step.name);
    try {
      step.run(path);
      ADD_FAILURE() << "no failure";
    } catch (const FileError& e) {
      EXPECT_EQ(e.code(), code);
      EXPECT_EQ(std::string(e.what()), message);
    }
  }

  // A crash, a time-out or an exception other than FileError arrives with code -1, so it cannot
  // pass for the expected code. The message is printed with the code to tell these apart.
  static void ExpectOutcome(const Outcome& outcome, int code, const std::string& message) {
    EXPECT_TRUE(outcome.failed) << "no failure";
    EXPECT_EQ(outcome.code, code) << outcome.message;
    EXPECT_EQ(outcome.message, message);
  }

  // GoogleTest builds a new fixture for each test, so the exact listings compared below hold only
  // what that test put there.
  ScratchFolder folder;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from FileFailures.
class AMissingFile : public FileFailures, public ::testing::WithParamInterface<Step> {};

// Run for readers only, as a writer makes a missing file when its folder exists. The folder exists
// here, which separates this from "Invalid filename".
TEST_P(AMissingFile, IsNotFound) { ExpectFailure(GetParam(), folder / "brak.prj", kFileNotFound, "File not found"); }

INSTANTIATE_TEST_SUITE_P(Readers, AMissingFile, ::testing::ValuesIn(kReaders), RowName());

struct MissingFolder {
  const char* name;
  const char* path;  // within the test's folder, which holds the file "plik"
  friend void PrintTo(const MissingFolder& c, std::ostream* os) { *os << c.name; }
};

class AMissingFolder : public FileFailures, public ::testing::WithParamInterface<std::tuple<MissingFolder, Step>> {};

// "plik" has to exist for the row that uses a plain file as a folder: the system reports that
// differently from a missing folder, yet both must give the same code. The listing shows that no
// writer made the folder or left a temporary file behind.
TEST_P(AMissingFolder, IsAnInvalidFilename) {
  WriteBytes(folder / "plik", kOldContent);
  ExpectFailure(std::get<1>(GetParam()), folder / std::get<0>(GetParam()).path, kInvalidFilename, "Invalid filename");
  EXPECT_EQ(folder.Listing(), "plik\n");
}

INSTANTIATE_TEST_SUITE_P(Paths, AMissingFolder,
                         ::testing::Combine(::testing::Values(MissingFolder{"OneFolder", "brak/plik.prj"},
                                                              MissingFolder{"TwoFolders", "brak/dalej/plik.prj"},
                                                              MissingFolder{"AFileAsTheFolder", "plik/x.prj"}),
                                            ::testing::ValuesIn(ReadersAndWriters())),
                         RowPairName());

class AFolderGivenAsTheFile : public FileFailures, public ::testing::WithParamInterface<Step> {};

TEST_P(AFolderGivenAsTheFile, IsDenied) {
  std::filesystem::create_directory(folder / "gry");
  ExpectFailure(GetParam(), folder / "gry", kFileAccessDenied, "File access denied");
  // A save that replaces its target must not put a file in the folder's place, nor leave a
  // half-made one beside it.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "gry"));
  EXPECT_EQ(folder.Listing(), "gry\n");
}

INSTANTIATE_TEST_SUITE_P(ReadersAndWriters, AFolderGivenAsTheFile, ::testing::ValuesIn(ReadersAndWriters()), RowName());

// What refuses access: the bits of an existing file being written, the folder in which a new file
// is to be made, or the bits of a file being read.
enum class Denied { ReadOnlyFile, ClosedFolder, UnreadableFile };

struct PermissionCase {
  const char* name;
  Step step;
  Denied where;
  friend void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }
};

class PermissionBits : public FileFailures, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionBits, DenyAccess) {
  // Opened to everyone so that the user nobody can enter the folder and make files in it. The
  // refusal then comes from the bits set below and not from the scratch folder. It also means that
  // a writer may not simply rename a new file over a read-only one.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
  const std::string readOnly = folder / "tylko_do_odczytu.prj";
  const std::string unreadable = folder / "nieczytelny.prj";
  const std::string closedFolder = folder / "zamkniety";
  // The files are filled before their rights are taken away: 0444 forbids writing, 0200 forbids
  // reading, and 0555 lets a user enter the folder but make nothing in it.
  WriteBytes(readOnly, kOldContent);
  WriteBytes(unreadable, kOldContent);
  std::filesystem::create_directory(closedFolder);
  ::chmod(readOnly.c_str(), 0444);
  ::chmod(unreadable.c_str(), 0200);
  ::chmod(closedFolder.c_str(), 0555);
  const std::string path = GetParam().where == Denied::ReadOnlyFile     ? readOnly
                           : GetParam().where == Denied::UnreadableFile ? unreadable
                                                                        : closedFolder + "/nowy.prj";

  // Root ignores permission bits, so the step runs as nobody. The change of user stays in the
  // child, and this process can still inspect the files and clean up.
  const Outcome outcome = RunInChild(AsUnprivilegedUser, [&] { GetParam().step.run(path); });
  if (!outcome.skipped.empty()) {
    GTEST_SKIP() << outcome.skipped;
  }
  ExpectOutcome(outcome, kFileAccessDenied, "File access denied");
  // Only the read-only file is compared: without root, this process could not read the unreadable
  // one either.
  EXPECT_EQ(ReadBytes(readOnly), kOldContent);
  EXPECT_EQ(folder.Listing(), "nieczytelny.prj\ntylko_do_odczytu.prj\nzamkniety\n");
  EXPECT_TRUE(std::filesystem::is_empty(closedFolder));
}

// Steps are picked by position, so these names hold only while kWriters and kReaders keep the
// order project, game, state.
INSTANTIATE_TEST_SUITE_P(
    Files, PermissionBits,
    ::testing::Values(PermissionCase{"WriteProjectFileOverAReadOnlyFile", kWriters[0], Denied::ReadOnlyFile},
                      PermissionCase{"WriteGameFileOverAReadOnlyFile", kWriters[1], Denied::ReadOnlyFile},
                      PermissionCase{"WriteStateFileOverAReadOnlyFile", kWriters[2], Denied::ReadOnlyFile},
                      PermissionCase{"WriteProjectFileIntoAReadOnlyFolder", kWriters[0], Denied::ClosedFolder},
                      PermissionCase{"ReadProjectFileOfAnUnreadableFile", kReaders[0], Denied::UnreadableFile},
                      PermissionCase{"ReadStateFileOfAnUnreadableFile", kReaders[2], Denied::UnreadableFile}),
    RowName());

// Leaves no descriptor free: the lowest free one is at the limit.
std::string NoFreeDescriptor() {
  // A sanitizer checking a type for the first time needs a descriptor of its
  // own; a failure thrown and caught beforehand spares it that.
  try {
    throw FileError(kTooManyOpenFiles);
  } catch (const std::exception& e) {
    [[maybe_unused]] const std::string message = e.what();
    [[maybe_unused]] const int code = dynamic_cast<const FileError&>(e).code();
  }
  // dup returns the lowest free number, and a new descriptor must be below the soft limit. If 3 is
  // the lowest free one, a limit of 3 leaves only 0 to 2, all taken. Descriptors already open
  // above the limit, such as the pipe for the child's report, go on working.
  const int lowest = ::dup(0);
  if (lowest < 0) return "cannot find the lowest free descriptor";
  ::close(lowest);
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(lowest);
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 ? "" : "cannot lower RLIMIT_NOFILE";
}

// Whether a save meets an old file, which must survive the failure, or would make a new one, of
// which nothing may remain.
enum class Destination { Existing, New };

struct LimitCase {
  const char* name;
  Step step;
  Destination destination;
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class NoDescriptorLeft : public FileFailures, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(NoDescriptorLeft, IsTooManyOpenFiles) {
  const std::string existing = folder / "las.prj";
  WriteBytes(existing, kOldContent);
  const std::string path = GetParam().destination == Destination::Existing ? existing : folder / "nowy.prj";
  const Outcome outcome = RunInChild(NoFreeDescriptor, [&] { GetParam().step.run(path); });
  // An assertion and not a skip: lowering one's own soft limit needs no privilege, so a setup that
  // fails here is an error.
  ASSERT_TRUE(outcome.skipped.empty()) << outcome.skipped;
  ExpectOutcome(outcome, kTooManyOpenFiles, "Too many open files");
  EXPECT_EQ(ReadBytes(existing), kOldContent);
  EXPECT_EQ(folder.Listing(), "las.prj\n");
}

INSTANTIATE_TEST_SUITE_P(Operations, NoDescriptorLeft,
                         ::testing::Values(LimitCase{"ReadProjectFile", kReaders[0], Destination::Existing},
                                           LimitCase{"WriteProjectFileOverAFile", kWriters[0], Destination::Existing},
                                           LimitCase{"WriteProjectFileAsANewFile", kWriters[0], Destination::New},
                                           LimitCase{"WriteGameFileOverAFile", kWriters[1], Destination::Existing},
                                           LimitCase{"WriteGameFileAsANewFile", kWriters[1], Destination::New}),
                         RowName());

// A device that takes no byte: a private copy of /dev/full where this user
// may make one, so that a wrong rename could never replace the system's.
std::string FullDevice(const ScratchFolder& folder) {
  // Making a device node takes privileges; character device 1, 7 is the full device on Linux.
  // Without them the system's own is used, which an ordinary user cannot replace.
  const std::string own = folder / "full";
  if (::mknod(own.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0) return own;
  return "/dev/full";
}

class AFullDevice : public FileFailures, public ::testing::WithParamInterface<Step> {};

TEST_P(AFullDevice, IsWrittenInPlaceAndFails) {
  const std::string device = FullDevice(folder);
  struct stat before {};
  // Also catches a /dev/full that is missing or is a plain file, where the write would not fail as
  // expected.
  if (::stat(device.c_str(), &before) != 0 || !S_ISCHR(before.st_mode)) {
    GTEST_SKIP() << "no full device here";
  }
  // 28 is ENOSPC on Linux, the error the full device gives to a write.
  ExpectFailure(GetParam(), device, 28, "I/O error 28");
  struct stat after {};
  ASSERT_EQ(::stat(device.c_str(), &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  // A save by rename would leave another inode under this name; the same inode and device number
  // show that the device itself was written.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
}

INSTANTIATE_TEST_SUITE_P(Writers, AFullDevice, ::testing::ValuesIn(kWriters), RowName());

struct DestinationCase {
  const char* name;
  Destination destination;
  friend void PrintTo(const DestinationCase& c, std::ostream* os) { *os << c.name; }
};

class AFileSizeLimit : public FileFailures, public ::testing::WithParamInterface<std::tuple<Step, DestinationCase>> {};

TEST_P(AFileSizeLimit, StopsTheSaveAndKeepsTheOldFile) {
  const std::string existing = folder / "las.prj";
  WriteBytes(existing, kOldContent);
  const std::string path =
      std::get<1>(GetParam()).destination == Destination::Existing ? existing : folder / "nowy.prj";
  // The programs ignore SIGXFSZ from their start, so the write fails with EFBIG instead of ending them.
  auto smallLimit = [] {
    // Needed in the child before the limit is reached, because the default action of SIGXFSZ would
    // end it without a report.
    IgnoreWriteSignals();
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 1000;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "cannot lower RLIMIT_FSIZE";
  };
  // The state file of the two events from SetUp has only 14 bytes, far below the limit of 1000.
  // With 2000 events the file of each writer is expected to pass it.
  EventCount = 2000;
  const Outcome outcome = RunInChild(smallLimit, [&] { std::get<0>(GetParam()).run(path); });
  ASSERT_TRUE(outcome.skipped.empty()) << outcome.skipped;
  // 27 is EFBIG on Linux. The listing below shows that the part already written was removed.
  ExpectOutcome(outcome, 27, "I/O error 27");
  EXPECT_EQ(ReadBytes(existing), kOldContent);
  EXPECT_EQ(folder.Listing(), "las.prj\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, AFileSizeLimit,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(DestinationCase{"OverAFile", Destination::Existing},
                                                              DestinationCase{"AsANewFile", Destination::New})),
                         RowPairName());

// An exclusive lock elsewhere refuses reader and writer alike; a shared one refuses writers but
// lets another reader in. 11 is EAGAIN on Linux, what a lock request gets when it does not wait.
// Each block ends the holder's life, so the two locks never overlap.
TEST_F(FileFailures, AFileLockedElsewhereIsRefusedAtOnce) {
  const std::string path = folder / "Las.prj";
  WriteProjectFile(path, "T", "A", false);
  const std::string saved = ReadBytes(path);
  {
    LockHeldElsewhere writer(path, LOCK_EX);
    ExpectFailure(kReaders[0], path, 11, "I/O error 11");
    ExpectFailure(kWriters[0], path, 11, "I/O error 11");
  }
  {
    LockHeldElsewhere reader(path, LOCK_SH);
    ExpectFailure(kWriters[0], path, 11, "I/O error 11");
    ExpectFailure(kWriters[2], path, 11, "I/O error 11");
    // Throws if it is refused, which would fail the test.
    ReadProjectFile(path);
    EXPECT_EQ(EventTexts(2, 4), std::string(2000, 'x')) << "another reader kept this one from reading";
  }
  EXPECT_EQ(ReadBytes(path), saved);
  EXPECT_EQ(folder.Listing(), "Las.prj\n");
}

TEST_F(FileFailures, FailuresLeaveNoFileOpen) {
  // This file opens but fails while it is being read, so the reader has a descriptor to give back.
  WriteBytes(folder / "zly.prj", "1\r\nLas\r\nIdz\r\nslowo\r\n");
  std::filesystem::create_directory(folder / "gry");
  // Taken after the preparations, so that only the failing calls lie between the two counts. They
  // fail at different stages: while reading, on a folder, in a missing folder, on a full device
  // and at the lock.
  const int before = testing::OpenDescriptors();
  EXPECT_THROW(ReadProjectFile(folder / "zly.prj"), FileError);
  EXPECT_THROW(WriteProjectFile(folder / "gry", "", "", false), FileError);
  EXPECT_THROW(WriteProjectFile(folder / "brak/x.prj", "", "", false), FileError);
  EXPECT_THROW(WriteProjectFile(FullDevice(folder), "", "", false), FileError);
  {
    // In a block of its own because the object holds a pipe end, which would otherwise raise the
    // second count.
    LockHeldElsewhere writer(folder / "zly.prj", LOCK_EX);
    EXPECT_THROW(WriteProjectFile(folder / "zly.prj", "", "", false), FileError);
  }
  EXPECT_EQ(testing::OpenDescriptors(), before);
  // A logic_error and not a FileError: after the failures no story file counts as open, so a line
  // can be neither read nor written.
  EXPECT_THROW(ReadTextLine(), std::logic_error);
  EXPECT_THROW(WriteTextLine(""), std::logic_error);
}

class Saving : public FileFailures {};

TEST_F(Saving, ReplacesTheFileWholeAndKeepsItsPermissions) {
  const std::string path = folder / "las.prj";
  WriteBytes(path, kOldContent);
  ::chmod(path.c_str(), 0640);
  // Opened before the save to tell replacing from overwriting: this descriptor stays with the old
  // file even when the name gets a new one.
  const int oldView = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(oldView, 0);

  WriteProjectFile(path, "T", "A", false);

  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The first 8 bytes are the event count, "2\r\n", and the first text, "Las\r\n".
  EXPECT_EQ(ReadBytes(path).substr(0, 8), "2\r\nLas\r\n");
  // A program that had the old file open still sees all of it, unchanged.
  char old[64];
  // 64 bytes are more than the 16 of the old content, so a file that had grown would show as well.
  const ssize_t n = ::pread(oldView, old, sizeof old, 0);
  ::close(oldView);
  EXPECT_EQ(std::string(old, static_cast<std::size_t>(n)), kOldContent);
  EXPECT_EQ(folder.Listing(), "las.prj\n");
}

TEST_F(Saving, ANewFileFollowsTheUmask) {
  // A new file asks for 0666, and the mask 027 takes away group write and all rights of others:
  // 0666 & ~027 = 0640. The mask belongs to the whole process and is put back right after the
  // save.
  const mode_t mask = ::umask(027);
  WriteStateFile(folder / "Las.sav");
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((folder / "Las.sav").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(Saving, GoesThroughASymbolicLinkToItsTarget) {
  std::filesystem::create_directory(folder / "gry");
  WriteBytes(folder / "gry/las.prj", kOldContent);
  // A relative target counts from the folder of the link, not from the working directory. The
  // second link is absolute and points to a file that does not exist yet, which the save has to
  // make.
  std::filesystem::create_symlink("gry/las.prj", folder / "link.prj");
  std::filesystem::create_symlink(folder / "gry/nowy.prj", folder / "do_nowego.prj");

  WriteProjectFile(folder / "link.prj", "T", "A", false);
  WriteProjectFile(folder / "do_nowego.prj", "T", "A", false);

  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.prj"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "do_nowego.prj"));
  EXPECT_EQ(ReadBytes(folder / "gry/las.prj").substr(0, 8), "2\r\nLas\r\n");
  // Both saves wrote the same story, so the new file must equal the replaced one. The listing
  // shows that nothing was left beside the links.
  EXPECT_EQ(ReadBytes(folder / "gry/nowy.prj"), ReadBytes(folder / "gry/las.prj"));
  EXPECT_EQ(folder.Listing(), "do_nowego.prj\ngry\nlink.prj\n");
}

class ASystemFile : public FileFailures, public ::testing::WithParamInterface<Step> {};

// A file of the system's own in a folder that makes no files is refused,
// not reported missing.
TEST_P(ASystemFile, IsDenied) {
  ExpectFailure(GetParam(), "/proc/self/pagemap", kFileAccessDenied, "File access denied");
}

INSTANTIATE_TEST_SUITE_P(Writers, ASystemFile, ::testing::ValuesIn(kWriters), RowName());

struct DescriptorPath {
  const char* name;
  const char* path;
  friend void PrintTo(const DescriptorPath& c, std::ostream* os) { *os << c.name; }
};

class APipeOnStandardOutput : public FileFailures, public ::testing::WithParamInterface<DescriptorPath> {};

// The system's names of a descriptor reach the pipe it holds, which is
// written as a FIFO is.
TEST_P(APipeOnStandardOutput, IsWrittenThroughItsName) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // The pipe becomes standard output in the child only, so the test runner's own output stays as
  // it is. The outcome travels over the separate pipe of RunInChild and does not mix with the
  // saved bytes.
  const Outcome outcome = RunInChild(
      [&] {
        ::close(pipeEnds[0]);
        return ::dup2(pipeEnds[1], STDOUT_FILENO) == STDOUT_FILENO ? "" : "dup2 failed";
      },
      [&] { WriteStateFile(GetParam().path); });
  ::close(pipeEnds[1]);
  std::string received;
  char buffer[256];
  // The child has ended and the parent's write end is closed, so this loop reaches the end. The 14
  // bytes fitted into the pipe while nobody was reading.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    received.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  ASSERT_TRUE(outcome.skipped.empty()) << outcome.skipped;
  EXPECT_FALSE(outcome.failed) << outcome.message;
  EXPECT_EQ(received, "Las\r\n0\r\n0\r\n0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Saving, APipeOnStandardOutput,
                         ::testing::Values(DescriptorPath{"DevStdout", "/dev/stdout"},
                                           DescriptorPath{"DevFd", "/dev/fd/1"},
                                           DescriptorPath{"ProcSelfFd", "/proc/self/fd/1"}),
                         RowName());

// The child reads the FIFO while this process saves into it. The pipe ready makes the save wait
// until the reader is there, and the child passes what it read back through an ordinary file.
TEST_F(Saving, AFifoIsWrittenInPlace) {
  const std::string fifo = folder / "kolejka";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string received = folder / "odebrane";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The reader is there before the save opens the FIFO, which a save with no reader refuses.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0 || ::write(ready[1], "r", 1) != 1) ::_exit(1);
    // Until the save opens the FIFO, it holds nothing to read and no end.
    pollfd written{.fd = fd, .events = POLLIN, .revents = 0};
    // The descriptor is non-blocking, so that opening it did not wait for a writer. Reading at
    // once would give 0, as if the save were over; poll waits up to 60 seconds for its first
    // bytes. After that blocking is switched on, and 0 means that the writer has closed.
    if (::poll(&written, 1, 60000) != 1) ::_exit(1);
    ::fcntl(fd, F_SETFL, 0);
    std::string bytes;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
      if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    WriteBytes(received, bytes);
    ::_exit(0);
  }
  ::close(ready[1]);
  char signal = 0;
  // If the child ends early, its end of the pipe closes and the read gives 0, so the test stops
  // here instead of saving into a FIFO without a reader.
  ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the reader could not open the FIFO";
  ::close(ready[0]);
  WriteStateFile(fifo);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Waiting for the child comes before the comparison, since only then is the file it writes
  // complete.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadBytes(received), "Las\r\n0\r\n0\r\n0\r\n");
  struct stat st {};
  // lstat looks at the name itself: the save must not have put a regular file in place of the
  // FIFO.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace talevorn
