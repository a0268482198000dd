// The calls a save makes, seen from inside the program: this test program
// puts its own fsync, rename and getrandom in front of the C library's, so
// it sees the order of the calls and can make one fail, with no tool to
// trace the program. A save syncs the new file, renames it over the old one
// and then syncs the folder; a failure of any step fails the save.

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/random.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bytes.h"
#include "interposed_call.h"
#include "files/file_error.h"
#include "files/private_folder.h"
#include "files/project_file.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace {

using talevorn::testing::PathOfDescriptor;
using talevorn::testing::Real;

// What the interposed calls do while a test watches; outside a test they
// only pass the call on.
struct Watch {
  bool on = false;
  std::vector<std::string> calls;  // "fsync PATH", "rename FROM TO"
  std::string failing;             // the call ("fsync", "rename") to fail the first time it is made on...
  std::string failingPath;         // ...this path (of the file or folder synced, of the renamed file)
  int failWith = 0;
  std::optional<unsigned char> randomByte;  // every random byte, while set
  int randomCalls = 0;
};

Watch watch;

// The path with its folder's links resolved: a save through /proc/self/fd/N
// shows the folder's own path.
std::string Resolved(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  char folder[PATH_MAX];
  if (::realpath(path.substr(0, slash == 0 ? 1 : slash).c_str(), folder) == nullptr) return path;
  return std::string(folder) + path.substr(slash);
}

// The folder's path with its links resolved.
std::string RealFolder(const std::string& folder) {
  const std::string inside = Resolved(folder + "/x");
  return inside.substr(0, inside.size() - 2);
}

// Whether the call is the one to fail; it fails once.
bool Fails(const std::string& call, const std::string& path) {
  if (!watch.on || watch.failing != call || watch.failingPath != path) return false;
  watch.failing.clear();
  errno = watch.failWith;
  return true;
}

int Synced(int fd, int (*real)(int)) {
  const std::string path = PathOfDescriptor(fd);
  if (watch.on) watch.calls.push_back("fsync " + path);
  if (Fails("fsync", path)) return -1;
  return real(fd);
}

}  // namespace

extern "C" {

int fsync(int fd) {
  static auto* real = Real<int(int)>("fsync");
  return Synced(fd, real);
}

int fdatasync(int fd) {
  static auto* real = Real<int(int)>("fdatasync");
  return Synced(fd, real);
}

int rename(const char* from, const char* to) {
  static auto* real = Real<int(const char*, const char*)>("rename");
  const std::string source = Resolved(from);
  if (watch.on) watch.calls.push_back("rename " + source + " " + Resolved(to));
  if (Fails("rename", source)) return -1;
  return real(from, to);
}

int renameat(int fromFd, const char* from, int toFd, const char* to) {
  static auto* real = Real<int(int, const char*, int, const char*)>("renameat");
  if (watch.on) watch.calls.push_back(std::string("renameat ") + from + " " + to);
  return real(fromFd, from, toFd, to);
}

ssize_t getrandom(void* buffer, size_t length, unsigned int flags) {
  static auto* real = Real<ssize_t(void*, size_t, unsigned int)>("getrandom");
  if (!watch.on || !watch.randomByte) return real(buffer, length, flags);
  // Each call gives the next byte value, so that the names taken can be foreseen.
  std::memset(buffer, *watch.randomByte + watch.randomCalls++, length);
  return static_cast<ssize_t>(length);
}

}  // extern "C"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

const std::string kOldContent = "1\r\nstara tre\x9c\x9c\r\n";

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The temporary name a save of NAME takes when every random byte is `byte`.
std::string TemporaryName(const std::string& name, unsigned char byte) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", byte);
  std::string random;
  for (int i = 0; i < 8; ++i) random += hex;
  return "." + name + ".talevorn-" + random + ".tmp";
}

class FileCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    EventTexts(1, 0) = "Nowa tre\x9c\x9c";
    EventCount = 1;
    watch = Watch{};
  }
  void TearDown() override { watch = Watch{}; }

  // The calls made while `act` runs, with the folder's path shown as
  // FOLDER and the temporary file's name as TEMP.
  std::vector<std::string> CallsOf(const std::function<void()>& act) {
    watch.calls.clear();
    watch.on = true;
    act();
    watch.on = false;
    std::vector<std::string> calls;
    for (std::string call : watch.calls) {
      for (const std::string& path : {RealFolder(folder.path()), folder.path()}) {
        for (std::size_t at; (at = call.find(path)) != std::string::npos;) call.replace(at, path.size(), "FOLDER");
      }
      for (std::size_t at; (at = call.find("/.")) != std::string::npos;) {
        const std::size_t end = call.find(".tmp", at);
        if (end == std::string::npos) break;
        call.replace(at + 1, end + 4 - at - 1, "TEMP");
      }
      calls.push_back(call);
    }
    return calls;
  }

  ScratchFolder folder;
};

const std::vector<std::string> kSaveCalls = {"fsync FOLDER/TEMP", "rename FOLDER/TEMP FOLDER/las.prj", "fsync FOLDER"};

TEST_F(FileCalls, ASaveSyncsTheFileThenRenamesItThenSyncsTheFolder) {
  EXPECT_EQ(CallsOf([&] { WriteProjectFile(folder / "las.prj", "T", "A", false); }), kSaveCalls) << "a new file";
  EXPECT_EQ(CallsOf([&] { WriteProjectFile(folder / "las.prj", "T", "A", false); }), kSaveCalls) << "a replaced file";
}

TEST_F(FileCalls, APrivateFileIsReplacedInTheSameOrder) {
  const PrivateFolder privateFolder = PrivateFolder::Open(folder / "talevorn");
  const std::vector<std::string> calls = CallsOf([&] { privateFolder.Replace("lista", "slowo\n"); });
  EXPECT_EQ(calls, (std::vector<std::string>{"fsync FOLDER/talevorn/TEMP",
                                             "rename FOLDER/talevorn/TEMP FOLDER/talevorn/lista",
                                             "fsync FOLDER/talevorn"}));
}

struct InjectedFault {
  const char* name;
  const char* call;
  const char* path;  // "TEMP" for the temporary file, "" for the folder
  bool oldContentKept;
  friend void PrintTo(const InjectedFault& c, std::ostream* os) { *os << c.name; }
};

class AFailingStep : public FileCalls, public ::testing::WithParamInterface<InjectedFault> {};

// A step that fails fails the save with the system's code; until the rename
// the old file is whole, and no temporary file is left.
TEST_P(AFailingStep, FailsTheSave) {
  const std::string path = folder / "las.prj";
  WriteBytes(path, kOldContent);
  watch.randomByte = 0x5a;
  const std::string temporary = Resolved(folder / TemporaryName("las.prj", 0x5a));
  const std::string failing = GetParam().path;
  watch.failing = GetParam().call;
  watch.failingPath = failing == "TEMP" ? temporary : RealFolder(folder.path());
  watch.failWith = EIO;
  watch.on = true;
  try {
    WriteProjectFile(path, "T", "A", false);
    ADD_FAILURE() << "the save counted as done";
  } catch (const FileError& e) {
    EXPECT_EQ(e.code(), EIO);
    EXPECT_STREQ(e.what(), "I/O error 5");
  }
  watch.on = false;
  EXPECT_TRUE(watch.failing.empty()) << "the step to fail was never made";
  if (GetParam().oldContentKept) {
    EXPECT_EQ(ReadBytes(path), kOldContent);
  }
  EXPECT_EQ(folder.Listing(), "las.prj\n") << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Saving, AFailingStep,
                         ::testing::Values(InjectedFault{"SyncOfTheFile", "fsync", "TEMP", true},
                                           InjectedFault{"Rename", "rename", "TEMP", true},
                                           InjectedFault{"SyncOfTheFolder", "fsync", "", false}),
                         testing::RowName());

// A link planted at every name the save tries is never followed, whatever
// it points at: the save passes over them to a name that is free.
TEST_F(FileCalls, ALinkPlantedAtEveryNameTheSaveTriesIsNeverFollowed) {
  const std::string existing = folder / "las.prj";
  WriteBytes(existing, kOldContent);
  const std::string victim = folder / "ofiara";
  WriteBytes(victim, "nietkni\xea" "te");
  constexpr int kPlanted = 50;
  for (const std::string name : {"las.prj", "nowy.prj"}) {
    for (int i = 0; i < kPlanted; ++i) {
      const std::string target = i % 2 == 0 ? victim : folder / ("nie_ma_" + std::to_string(i));
      ASSERT_EQ(::symlink(target.c_str(), (folder / TemporaryName(name, static_cast<unsigned char>(i))).c_str()), 0);
    }
  }
  std::set<std::string> expected = Names(folder.path());
  expected.insert("nowy.prj");

  watch.randomByte = 0;
  watch.on = true;
  WriteProjectFile(existing, "T", "A", false);
  watch.randomCalls = 0;
  WriteProjectFile(folder / "nowy.prj", "T", "A", false);
  watch.on = false;

  EXPECT_GT(watch.randomCalls, kPlanted) << "the save did not try the planted names";
  EXPECT_EQ(ReadBytes(victim), "nietkni\xea" "te");
  EXPECT_FALSE(std::filesystem::is_symlink(existing));
  EXPECT_NE(ReadBytes(existing), kOldContent);
  EXPECT_EQ(ReadBytes(folder / "nowy.prj"), ReadBytes(existing));
  EXPECT_EQ(Names(folder.path()), expected) << "a planted link was removed, or a temporary file left";
  for (const std::string& name : expected) {
    if (name.starts_with(".")) {
      EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
    }
  }
}

}  // namespace
}  // namespace talevorn
