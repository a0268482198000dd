// What a save gives the file it replaces and the folder it is made in: no
// moment at which another user can open the new content, the owner's and
// the group's access kept, and nothing left by saves that were killed
// (a planted link is tested where the temporary names can be foreseen,
// in file_calls_test).

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <dirent.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"
#include "child_process.h"
#include "files/project_file.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::AsUser;
using testing::Outcome;
using testing::ReadBytes;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteBytes;

constexpr uid_t kNobody = 65534;
// Users and groups with no name on this machine, for the tests run as root.
constexpr uid_t kOwner = 4241;
constexpr uid_t kMember = 4242;
constexpr gid_t kSharedGroup = 4343;

const std::string kOldContent = "1\r\nstara tre\x9c\x9c\r\n";

struct stat StatOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    ADD_FAILURE() << "no " << path;
  }
  return st;
}

// The names of a listing, one a line.
std::set<std::string> Names(const std::string& listing) {
  std::set<std::string> names;
  for (std::size_t start = 0; start < listing.size();) {
    const std::size_t end = listing.find('\n', start);
    names.insert(listing.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

class SavingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    EventTexts(1, 0) = "Nowa tre\x9c\x9c";
    EventTexts(1, 3) = std::string(100000, 'p');
    EventCount = 1;
    // Other users must be able to reach the files; their own bits decide the rest.
    ::chmod(folder.path().c_str(), 0755);
  }

  static void Save(const std::string& path) { WriteProjectFile(path, "T", "A", false); }

  // What a save of the story gives, made in a folder of its own.
  static std::string SavedBytes() {
    ScratchFolder elsewhere;
    Save(elsewhere / "wzor.prj");
    return ReadBytes(elsewhere / "wzor.prj");
  }

  ScratchFolder folder;
};

// Another user opens every name in the folder as soon as it appears (and
// over and over besides) while a private file is saved again and again.
// Only a file that is open to everybody may ever be opened.
TEST_F(SavingTest, AnotherUserNeverOpensWhatIsBeingSavedOverAPrivateFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to watch the saves as a second user";
  }
  const std::string path = folder / "prywatny.prj";
  Save(path);
  ::chmod(path.c_str(), 0600);
  WriteBytes(folder / "jawny.txt", "dla wszystkich");
  ::chmod((folder / "jawny.txt").c_str(), 0644);

  int ready[2], stop[2], report[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(stop), 0);
  ASSERT_EQ(::pipe(report), 0);
  const pid_t spy = ::fork();
  ASSERT_GE(spy, 0);
  if (spy == 0) {
    ::close(ready[0]);
    ::close(stop[1]);
    ::close(report[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB) < 0) {
      ::_exit(2);
    }
    std::set<std::string> opened;
    const auto tryAll = [&] {
      DIR* dir = ::opendir(folder.path().c_str());
      if (dir == nullptr) return;
      while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const int fd = ::open((folder / name).c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) continue;
        opened.insert(name);
        ::close(fd);
      }
      ::closedir(dir);
    };
    tryAll();
    if (::write(ready[1], "r", 1) != 1) ::_exit(3);
    pollfd waits[2] = {{.fd = watch, .events = POLLIN, .revents = 0}, {.fd = stop[0], .events = POLLIN, .revents = 0}};
    for (;;) {
      ::poll(waits, 2, 1);
      if (waits[1].revents != 0) break;
      char events[4096];
      while (::read(watch, events, sizeof events) > 0) {
      }
      tryAll();
    }
    std::string names;
    for (const std::string& name : opened) names += name + "\n";
    if (::write(report[1], names.data(), names.size()) < 0) ::_exit(4);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(stop[0]);
  ::close(report[1]);
  char started = 0;
  ASSERT_EQ(::read(ready[0], &started, 1), 1) << "the second user could not watch the folder";

  for (int save = 0; save < 100; ++save) Save(path);

  ::close(stop[1]);
  std::string opened;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(report[0], buffer, sizeof buffer)) > 0) opened.append(buffer, static_cast<std::size_t>(n));
  int status = 0;
  ::waitpid(spy, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second user's watch failed";
  EXPECT_EQ(opened, "jawny.txt\n") << "the second user opened more than the file open to everybody";
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0600u);
  EXPECT_EQ(folder.Listing(), "jawny.txt\nprywatny.prj\n");
}

// Sets a file's (or a link's) modification time this many seconds back.
void Age(const std::string& path, std::time_t seconds) {
  const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A killed save leaves its temporary file; the next save to the same file
// removes it once it is older than any save takes, and touches nothing else:
// not a look-alike name, not a save still running, not a link, a folder, a
// file with a second name or another user's.
TEST_F(SavingTest, TheNextSaveRemovesOnlyWhatKilledSavesToItLeft) {
  constexpr std::time_t kTwoDays = 2 * 24 * 60 * 60;
  const std::string ours = ".las.prj.talevorn-0123456789abcdef.tmp";
  const std::string kept[] = {
      ".notatki.2023-11.tmp",                     // the user's own, named like the old temporaries
      ".las.prj.2023-1.tmp",
      ".inny.prj.talevorn-0123456789abcdef.tmp",  // a save to another file
      ".las.prj.talevorn-0123456789abcde.tmp",    ".las.prj.talevorn-0123456789ABCDEF.tmp",
      ".las.prj.talevorn-0123456789abcdef.tmp~",  "las.prj.talevorn-0123456789abcdef.tmp",
      ".las.prj.talevorn-0123456789abcdeg.tmp",
  };
  WriteBytes(folder / ours, "stary zapis");
  Age(folder / ours, kTwoDays);
  for (const std::string& name : kept) {
    WriteBytes(folder / name, "cudzy");
    Age(folder / name, kTwoDays);
  }
  const std::string running = ".las.prj.talevorn-fedcba9876543210.tmp";  // a save still going on
  WriteBytes(folder / running, "cudzy");
  const std::string twoNames = ".las.prj.talevorn-1111111111111111.tmp";
  WriteBytes(folder / twoNames, "cudzy");
  Age(folder / twoNames, kTwoDays);
  ASSERT_EQ(::link((folder / twoNames).c_str(), (folder / "druga_nazwa").c_str()), 0);
  const std::string link = ".las.prj.talevorn-2222222222222222.tmp";
  ASSERT_EQ(::symlink("druga_nazwa", (folder / link).c_str()), 0);
  Age(folder / link, kTwoDays);
  const std::string subfolder = ".las.prj.talevorn-3333333333333333.tmp";
  ASSERT_EQ(::mkdir((folder / subfolder).c_str(), 0700), 0);
  Age(folder / subfolder, kTwoDays);
  // Only root can give a file to another user; others test the rest.
  if (::geteuid() == 0) {
    const std::string othersOwn = ".las.prj.talevorn-4444444444444444.tmp";
    WriteBytes(folder / othersOwn, "cudzy");
    ASSERT_EQ(::chown((folder / othersOwn).c_str(), kNobody, kNobody), 0);
    Age(folder / othersOwn, kTwoDays);
  }
  std::set<std::string> expected = Names(folder.Listing());

  Save(folder / "las.prj");

  expected.erase(ours);
  expected.insert("las.prj");
  EXPECT_EQ(Names(folder.Listing()), expected);
  for (const std::string& name : kept) EXPECT_EQ(ReadBytes(folder / name), "cudzy") << name;
  EXPECT_EQ(ReadBytes(folder / running), "cudzy");
  EXPECT_EQ(ReadBytes(folder / "druga_nazwa"), "cudzy");
}

// The temporary files a save makes are named so that its cleanup knows
// them, and leave nothing behind.
TEST_F(SavingTest, ASaveNamesItsTemporaryForTheProgramAndTheFile) {
  const std::string path = folder / "notatki.prj";
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE), 0);
  Save(path);
  std::vector<std::string> created;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len > 0) created.emplace_back(event->name);
      at += sizeof(inotify_event) + event->len;
    }
  }
  ::close(watch);
  ASSERT_EQ(created.size(), 1u) << "one temporary file, renamed into place";
  const std::string& name = created[0];
  constexpr std::string_view kStem = ".notatki.prj.talevorn-", kEnd = ".tmp";
  ASSERT_TRUE(name.starts_with(kStem) && name.ends_with(kEnd)) << name;
  const std::string random = name.substr(kStem.size(), name.size() - kStem.size() - kEnd.size());
  EXPECT_EQ(random.size(), 16u) << name;
  EXPECT_EQ(random.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
  EXPECT_EQ(folder.Listing(), "notatki.prj\n");
}

// A member of a shared file's group saves it: the group stays, so its
// owner, a member too, can still read and save it.
TEST_F(SavingTest, AGroupMemberSavingASharedFileKeepsItsGroup) {
  const std::string path = folder / "wspolny.prj";
  Save(path);
  ::chmod(folder.path().c_str(), 0777);
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to act as the owner and another member of a group";
  }
  ASSERT_EQ(::chown(path.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
  EventTexts(1, 0) = "Zapisane przez cz\xb3onka grupy";

  const Outcome saved = RunInChild(AsUser(kMember, kMember, {kSharedGroup}), [&] { Save(path); });
  ASSERT_FALSE(saved.failed) << saved.message;
  const struct stat st = StatOf(path);
  EXPECT_EQ(st.st_gid, kSharedGroup);
  EXPECT_EQ(st.st_uid, kMember) << "only root may give a file to another user";
  EXPECT_EQ(st.st_mode & 07777, 0660u);

  const auto asOwner = AsUser(kOwner, kOwner, {kSharedGroup});
  const Outcome read = RunInChild(asOwner, [&] {
    testing::ResetStory();
    ReadProjectFile(path);
    if (EventTexts(1, 0) != "Zapisane przez cz\xb3onka grupy") throw std::runtime_error("another story");
  });
  EXPECT_FALSE(read.failed) << "the owner cannot read their file: " << read.message;
  const Outcome savedAgain = RunInChild(asOwner, [&] { Save(path); });
  EXPECT_FALSE(savedAgain.failed) << "the owner cannot save their file: " << savedAgain.message;
  EXPECT_EQ(folder.Listing(), "wspolny.prj\n");
}

struct SaverCase {
  const char* name;
  std::function<std::string()> saver;
  mode_t mode;
  uid_t uid;
  gid_t gid;
  mode_t savedMode;
  friend void PrintTo(const SaverCase& c, std::ostream* os) { *os << c.name; }
};

class ASaver : public SavingTest, public ::testing::WithParamInterface<SaverCase> {};

// A saver who may give the file its owner (root) keeps owner, group and
// mode; one who is not of the file's group gives the file their own group,
// which gets no more than everybody had.
TEST_P(ASaver, KeepsOwnerAndGroupWhereItMay) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to give files to other users";
  }
  const SaverCase& c = GetParam();
  ::chmod(folder.path().c_str(), 0777);
  const std::string path = folder / "plik.prj";
  WriteBytes(path, kOldContent);
  ASSERT_EQ(::chown(path.c_str(), kOwner, kSharedGroup), 0);
  ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
  const Outcome saved = RunInChild(c.saver, [&] { Save(path); });
  ASSERT_FALSE(saved.failed) << saved.message;
  const struct stat st = StatOf(path);
  EXPECT_EQ(st.st_uid, c.uid);
  EXPECT_EQ(st.st_gid, c.gid);
  EXPECT_EQ(st.st_mode & 07777, c.savedMode);
  EXPECT_EQ(ReadBytes(path), SavedBytes());
  EXPECT_EQ(folder.Listing(), "plik.prj\n");
}

INSTANTIATE_TEST_SUITE_P(
    Savers, ASaver,
    ::testing::Values(SaverCase{"Root", [] { return std::string(); }, 0640, kOwner, kSharedGroup, 0640},
                      SaverCase{"AMemberOfTheGroup", AsUser(kMember, kMember, {kSharedGroup}), 0664, kMember,
                                kSharedGroup, 0664},
                      SaverCase{"NotOfTheGroup", AsUser(kMember, kMember), 0676, kMember, kMember, 0666},
                      SaverCase{"NotOfTheGroupAPrivateGroup", AsUser(kMember, kMember), 0662, kMember, kMember, 0622}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
