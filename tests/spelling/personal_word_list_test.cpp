/*
 * Checks where the personal word list is kept, what adding and reading do to it, and when it is
 * refused. The path cases set two environment variables and compare the resulting path; the other
 * tests build a list inside a scratch data folder and inspect the files on disk around each call.
 * A refused list reads as empty, makes adding throw FileError and leaves the file's bytes as they
 * were, while PersonalWordListProblem tells the user why.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "bytes.h"
#include "child_process.h"
#include "environment_variable.h"
#include "files/file_error.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "spelling/personal_word_list.h"

namespace talevorn::spelling {
namespace {

using testing::EnvironmentVariable;
using testing::ReadBytes;
using testing::RowName;
using testing::ScratchFolder;
using testing::WriteBytes;

struct PathCase {
  const char* name;
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  std::string path;  // "" when none is known; "*" for the user database's home folder
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class TheListsPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(TheListsPath, FollowsTheDataFolderOfTheDesktopsRules) {
  // Both variables must be set before the path is asked for, and the guards stay in scope until
  // the comparison is done.
  const EnvironmentVariable dataHome("XDG_DATA_HOME", GetParam().dataHome);
  const EnvironmentVariable home("HOME", GetParam().home);
  const std::string path = PersonalWordListPath();
  if (GetParam().path == "*") {
    // The home folder depends on the account running the test, so only an absolute start and the
    // fixed tail can be checked.
    EXPECT_EQ(path.find('/'), 0u) << path;
    EXPECT_NE(path.find("/.local/share/talevorn/personal-words.txt"), std::string::npos) << path;
  } else {
    EXPECT_EQ(path, GetParam().path);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TheListsPath,
    ::testing::Values(
        PathCase{"DataHomeSet", "/d/data", "/home/u", "/d/data/talevorn/personal-words.txt"},
        PathCase{"DataHomeUnset", std::nullopt, "/home/u", "/home/u/.local/share/talevorn/personal-words.txt"},
        PathCase{"DataHomeEmpty", "", "/home/u", "/home/u/.local/share/talevorn/personal-words.txt"},
        PathCase{"DataHomeRelativeIsIgnored", "data", "/home/u", "/home/u/.local/share/talevorn/personal-words.txt"},
        PathCase{"NoHomeTakesTheUsersOwn", std::nullopt, std::nullopt, "*"}),
    RowName());

const std::string kVictim = "nietkni\xea" "te";

// The list in a data folder shared with other users, as /tmp is.
class TheList : public ::testing::Test {
 protected:
  // The sticky, world-writable mode lets another user create a folder here, which the test with a
  // second user needs.
  void SetUp() override { ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0); }

  // Members are initialised in this order: the folder must exist before the variable names it, and
  // the variable must be set before the list's path is computed.
  ScratchFolder shared;
  const EnvironmentVariable dataHome{"XDG_DATA_HOME", shared.path()};
  const std::string folder = shared / "talevorn";
  const PersonalWordList list{PersonalWordListPath()};
};

TEST_F(TheList, KeepsTheWordsAddedInAFolderOfTheUsersAlone) {
  ASSERT_EQ(list.Path(), folder + "/personal-words.txt");
  list.Add("zamczysko");
  list.Add("podzamcze");
  list.Add("zamczysko");
  // The second "zamczysko" adds nothing, and the words keep the order in which they were first
  // added.
  EXPECT_EQ(list.Read(), (std::vector<std::string>{"zamczysko", "podzamcze"}));
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  // The mask drops the file-type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(PersonalWordListProblem(), "");
}

// A word added never reaches the file a planted link points at.
TEST_F(TheList, ALinkInItsPlaceNeverWritesTheFileItPointsAt) {
  WriteBytes(shared / "ofiara", kVictim);
  // The folder is the user's own with mode 0700, so the link is the only thing left to refuse.
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(::symlink((shared / "ofiara").c_str(), list.Path().c_str()), 0);
  EXPECT_THROW(list.Add("zamczysko"), FileError);
  EXPECT_TRUE(list.Read().empty());
  EXPECT_EQ(ReadBytes(shared / "ofiara"), kVictim);
  EXPECT_NE(PersonalWordListProblem().find(list.Path()), std::string::npos) << PersonalWordListProblem();
}

// Another user's folder in its place is neither read nor written.
TEST_F(TheList, AFolderOfAnotherUserIsNotTrusted) {
  const testing::Outcome planted = testing::RunInChild(testing::AsUser(4241, 4241), [&] {
    // The umask can trim the mode given to mkdir, so chmod sets it again; the test's own user can
    // then read the file back.
    if (::mkdir(folder.c_str(), 0777) != 0 || ::chmod(folder.c_str(), 0777) != 0) throw std::runtime_error("mkdir");
    WriteBytes(folder + "/personal-words.txt", "podrzucone\n");
  });
  if (!planted.skipped.empty()) GTEST_SKIP() << planted.skipped;
  ASSERT_FALSE(planted.failed) << planted.message;
  EXPECT_TRUE(list.Read().empty()) << "a stranger's words were taken";
  // A try block in place of EXPECT_THROW lets the message be checked for the folder's name.
  try {
    list.Add("zamczysko");
    ADD_FAILURE() << "a word went to a stranger's folder";
  } catch (const FileError& refused) {
    EXPECT_NE(std::string(refused.what()).find(folder), std::string::npos) << refused.what();
  }
  EXPECT_EQ(ReadBytes(folder + "/personal-words.txt"), "podrzucone\n");
  // The literal is split after \xEA because the following "d" would otherwise be read as another
  // hex digit.
  EXPECT_EQ(PersonalWordListProblem(), "S\xB3owa dodane do s\xB3ownika nie b\xEA" "d\xB9 pami\xEAtane: folder " +
                                           folder + " nale\xBFy do innego u\xBFytkownika.");
}

// Up to the bound the list is read; beyond it, it is refused, said, and
// left as it is.
TEST_F(TheList, IsBounded) {
  const PersonalWordList made(list.Path());
  // Adding a word first creates the folder, so that WriteBytes can then replace the file.
  made.Add("a");
  // With its newline this makes exactly 4194304 bytes, the largest file accepted; the "\nx" below
  // makes 4194305.
  const std::string atTheBound(kMaxPersonalWordListBytes - 1, 'w');
  WriteBytes(list.Path(), atTheBound + "\n");
  EXPECT_EQ(list.Read(), std::vector<std::string>{atTheBound});
  EXPECT_EQ(PersonalWordListProblem(), "");

  WriteBytes(list.Path(), atTheBound + "\nx");
  EXPECT_TRUE(list.Read().empty());
  EXPECT_EQ(PersonalWordListProblem(), "S\xB3owa dodane do s\xB3ownika nie b\xEA" "d\xB9 pami\xEAtane: plik " +
                                           list.Path() + " ma ponad 4194304 bajt\xF3w.");
  EXPECT_THROW(list.Add("zamczysko"), FileError);
  EXPECT_EQ(ReadBytes(list.Path()).size(), kMaxPersonalWordListBytes + 1);
}

// A word that would take the list beyond the bound is not added.
TEST_F(TheList, AWordBeyondTheBoundIsRefused) {
  list.Add("a");
  // The file holds 4194302 bytes: "zamczysko" and its newline need 10 more and do not fit, while
  // "b" and its newline need 2 and fill it exactly.
  WriteBytes(list.Path(), std::string(kMaxPersonalWordListBytes - 3, 'w') + "\n");
  EXPECT_THROW(list.Add("zamczysko"), FileError);
  EXPECT_EQ(ReadBytes(list.Path()).size(), kMaxPersonalWordListBytes - 2);
  list.Add("b");
  EXPECT_EQ(ReadBytes(list.Path()).size(), kMaxPersonalWordListBytes) << "up to the bound a word is added";
}

}  // namespace
}  // namespace talevorn::spelling
