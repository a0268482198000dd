// The program's private folders: made for the user alone, refused when a
// link, another user's or open to others stands in their place, and no link
// or stranger's file inside them ever read or written.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bytes.h"
#include "child_process.h"
#include "environment_variable.h"
#include "files/private_folder.h"
#include "row_name.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::AsUser;
using testing::EnvironmentVariable;
using testing::Outcome;
using testing::ReadBytes;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteBytes;

// A user and group with no name on this machine, for the tests run as root.
constexpr uid_t kStranger = 4241;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// The names in a folder with their kinds, sorted.
std::string Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string() + (entry.is_symlink() ? "@" : entry.is_directory() ? "/" : ""));
  }
  std::string listing;
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error(what + " failed");
}

// What a test plants where the program's folder or file goes, and who plants it.
struct Planting {
  const char* name;
  bool byStranger;
  // Plants at `at`; `own` is a folder of the user's that a link may point at.
  std::function<void(const std::string& at, const std::string& own)> plant;
  friend void PrintTo(const Planting& c, std::ostream* os) { *os << c.name; }
};

// Plants as the case says: a stranger's planting in a child that is another
// user. The reason when that cannot be done here.
std::string Plant(const Planting& planting, const std::string& at, const std::string& own) {
  if (!planting.byStranger) {
    planting.plant(at, own);
    return "";
  }
  const Outcome outcome = RunInChild(AsUser(kStranger, kStranger), [&] { planting.plant(at, own); });
  if (outcome.failed) throw std::runtime_error("the stranger's planting failed: " + outcome.message);
  return outcome.skipped;
}

// A shared state folder, open to every user as /tmp is, holding a folder
// of the user's own for the links to point at.
class PrivateFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
    WriteBytes(own + "/ofiara", "nietkni\xea" "te");
    ASSERT_EQ(::chmod((own + "/ofiara").c_str(), 0600), 0);
  }

  ScratchFolder shared;
  const std::string own = shared / "moje";
  const std::string path = shared / "talevorn";
};

TEST_F(PrivateFolderTest, IsMadeForTheUserAloneAndHoldsFilesAndFolders) {
  const std::string deep = shared / "a/b/talevorn";
  const PrivateFolder folder = PrivateFolder::Open(deep);
  EXPECT_EQ(folder.Path(), deep);
  for (const std::string made : {"a", "a/b", "a/b/talevorn"}) EXPECT_EQ(ModeOf(shared / made), 0700u) << made;

  folder.Replace("lista", "jeden\n");
  folder.Replace("lista", "dwa\n");
  EXPECT_EQ(folder.Read("lista", 100), "dwa\n");
  EXPECT_THROW(folder.Read("lista", 3), PrivateFileTooLarge);
  EXPECT_EQ(folder.Read("brak", 100), std::nullopt);
  const PrivateFolder copies = folder.Subfolder("kopie");
  EXPECT_EQ(ModeOf(deep + "/kopie"), 0700u);
  const int appended = copies.OpenFile("dziennik", O_WRONLY | O_CREAT | O_APPEND);
  ASSERT_GE(appended, 0);
  ASSERT_EQ(::write(appended, "krok\n", 5), 5);
  ::close(appended);
  EXPECT_EQ(ModeOf(deep + "/kopie/dziennik"), 0600u);
  EXPECT_EQ(copies.Read("dziennik", 100), "krok\n");
  EXPECT_EQ(folder.List(), std::vector<std::string>{"lista"}) << "its files, not its folders";
  folder.Remove("lista");
  folder.Remove("lista");
  folder.Sync();
  EXPECT_TRUE(folder.List().empty());
  EXPECT_EQ(PrivateFolder::OpenExisting(deep)->Path(), deep);
  EXPECT_EQ(PrivateFolder::OpenExisting(shared / "nie_ma/talevorn"), std::nullopt);
}

class APlantedFolder : public PrivateFolderTest, public ::testing::WithParamInterface<Planting> {};

// Whatever stands at the folder's place is neither followed nor trusted, and
// nothing is made in place of it.
TEST_P(APlantedFolder, IsRefusedAndNamed) {
  if (const std::string reason = Plant(GetParam(), path, own); !reason.empty()) GTEST_SKIP() << reason;
  const std::string ownBefore = Listing(own);

  for (const auto& open : {std::function<void()>([&] { PrivateFolder::Open(path); }),
                           std::function<void()>([&] { PrivateFolder::OpenExisting(path); })}) {
    try {
      open();
      ADD_FAILURE() << "the folder was taken";
    } catch (const PrivateFileRefused& refused) {
      EXPECT_NE(std::string(refused.what()).find(path), std::string::npos) << refused.what();
    }
  }
  {
    const EnvironmentVariable state("XDG_STATE_HOME", shared.path());
    EXPECT_NE(PrivateFolderProblem(PrivateHome::State).find(path), std::string::npos)
        << PrivateFolderProblem(PrivateHome::State);
  }
  EXPECT_EQ(Listing(own), ownBefore);
  EXPECT_EQ(ReadBytes(own + "/ofiara"), "nietkni\xea" "te");
}

INSTANTIATE_TEST_SUITE_P(
    PrivateFolders, APlantedFolder,
    ::testing::Values(
        Planting{"ALinkToTheUsersOwnFolder", false,
                 [](const std::string& at, const std::string& own) {
                   Require(::symlink(own.c_str(), at.c_str()) == 0, "symlink");
                 }},
        Planting{"AFolderOthersMayRead", false,
                 [](const std::string& at, const std::string&) {
                   Require(::mkdir(at.c_str(), 0700) == 0 && ::chmod(at.c_str(), 0750) == 0, "mkdir");
                 }},
        Planting{"AFolderOthersMayEnter", false,
                 [](const std::string& at, const std::string&) {
                   Require(::mkdir(at.c_str(), 0700) == 0 && ::chmod(at.c_str(), 0701) == 0, "mkdir");
                 }},
        Planting{"AFile", false, [](const std::string& at, const std::string&) { WriteBytes(at, "plik"); }},
        Planting{"AStrangersFolder", true,
                 [](const std::string& at, const std::string&) {
                   Require(::mkdir(at.c_str(), 0700) == 0 && ::chmod(at.c_str(), 0777) == 0, "mkdir");
                   WriteBytes(at + "/recovery.prj", "1\r\npodrzucona\r\n");
                 }},
        Planting{"AStrangersPrivateFolder", true,
                 [](const std::string& at, const std::string&) { Require(::mkdir(at.c_str(), 0700) == 0, "mkdir"); }},
        Planting{"AStrangersLinkToTheUsersOwnFolder", true,
                 [](const std::string& at, const std::string& own) {
                   Require(::symlink(own.c_str(), at.c_str()) == 0, "symlink");
                 }}),
    testing::RowName());

// Run by an ordinary user, who cannot plant as another: a folder of root's
// is another user's all the same.
TEST(PrivateFolders, AFolderOfRootsIsAnotherUsersForAnOrdinaryUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root's own folders are root's; the plantings above test this as root";
  try {
    PrivateFolder::OpenExisting("/usr");
    ADD_FAILURE() << "root's folder was taken";
  } catch (const PrivateFileRefused& refused) {
    EXPECT_STREQ(refused.what(), "folder /usr nale\xBFy do innego u\xBFytkownika");
  }
}

class APlantedFile : public PrivateFolderTest, public ::testing::WithParamInterface<Planting> {};

// Inside the user's own folder, a name that is not a file of the user's
// alone is refused by every way in; what it points at is never written.
TEST_P(APlantedFile, IsNeverReadNorWritten) {
  const PrivateFolder folder = PrivateFolder::Open(path);
  if (GetParam().byStranger) {
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0) << "for the stranger to plant in";
  }
  const std::string reason = Plant(GetParam(), path + "/plik", own);
  ASSERT_EQ(::chmod(path.c_str(), 0700), 0);
  if (!reason.empty()) GTEST_SKIP() << reason;
  const std::string before = Listing(path);

  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"StatusOf", [&] { folder.StatusOf("plik"); }},
      {"Read", [&] { folder.Read("plik", 1000); }},
      {"OpenFile", [&] { ::close(folder.OpenFile("plik", O_WRONLY | O_CREAT | O_APPEND)); }},
      {"Replace", [&] { folder.Replace("plik", "nadpisane"); }},
      {"PinnedPathOf", [&] { folder.PinnedPathOf("plik"); }},
  };
  for (const auto& [name, way] : ways) EXPECT_THROW(way(), PrivateFileRefused) << name;
  EXPECT_EQ(Listing(path), before);
  EXPECT_EQ(ReadBytes(own + "/ofiara"), "nietkni\xea" "te");
  EXPECT_EQ(ModeOf(own + "/ofiara"), 0600u);
}

INSTANTIATE_TEST_SUITE_P(
    PrivateFolders, APlantedFile,
    ::testing::Values(
        Planting{"ALinkToAVictim", false,
                 [](const std::string& at, const std::string& own) {
                   Require(::symlink((own + "/ofiara").c_str(), at.c_str()) == 0, "symlink");
                 }},
        Planting{"ALinkToNothing", false,
                 [](const std::string& at, const std::string& own) {
                   Require(::symlink((own + "/nie_ma").c_str(), at.c_str()) == 0, "symlink");
                 }},
        Planting{"ASecondNameOfAVictim", false,
                 [](const std::string& at, const std::string& own) {
                   Require(::link((own + "/ofiara").c_str(), at.c_str()) == 0, "link");
                 }},
        Planting{"AFifo", false,
                 [](const std::string& at, const std::string&) { Require(::mkfifo(at.c_str(), 0600) == 0, "mkfifo"); }},
        Planting{"AFolder", false,
                 [](const std::string& at, const std::string&) { Require(::mkdir(at.c_str(), 0700) == 0, "mkdir"); }},
        Planting{"AStrangersFile", true, [](const std::string& at, const std::string&) { WriteBytes(at, "obcy"); }},
        Planting{"AStrangersLinkToAVictim", true,
                 [](const std::string& at, const std::string& own) {
                   Require(::symlink((own + "/ofiara").c_str(), at.c_str()) == 0, "symlink");
                 }}),
    testing::RowName());

struct WhereCase {
  const char* name;
  std::optional<std::string> stateHome;
  std::optional<std::string> home;
  std::string path;
  friend void PrintTo(const WhereCase& c, std::ostream* os) { *os << c.name; }
};

class TheStateFolder : public ::testing::TestWithParam<WhereCase> {};

TEST_P(TheStateFolder, FollowsTheDesktopsRulesAndSaysWhenNoneIsKnown) {
  const EnvironmentVariable state("XDG_STATE_HOME", GetParam().stateHome);
  const EnvironmentVariable home("HOME", GetParam().home);
  EXPECT_EQ(PrivateFolderPath(PrivateHome::State), GetParam().path);
  if (GetParam().path.empty()) {
    EXPECT_EQ(PrivateFolderProblem(PrivateHome::State), "ani XDG_STATE_HOME, ani HOME nie wskazuje folderu");
  } else {
    EXPECT_EQ(PrivateFolderProblem(PrivateHome::State), "") << "a folder still to be made may be used";
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrivateFolders, TheStateFolder,
    ::testing::Values(WhereCase{"StateHomeSet", "/nie_ma/stan", "/nie_ma/u", "/nie_ma/stan/talevorn"},
                      WhereCase{"StateHomeUnset", std::nullopt, "/nie_ma/u", "/nie_ma/u/.local/state/talevorn"},
                      WhereCase{"StateHomeRelative", "stan", "/nie_ma/u", "/nie_ma/u/.local/state/talevorn"},
                      WhereCase{"NeitherSet", std::nullopt, std::nullopt, ""},
                      WhereCase{"NeitherAbsolute", "stan", "u", ""}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
