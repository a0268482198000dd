// The kept story in a shared state folder: a folder or link that another
// user (or anything but the program) put in its place is neither offered
// for restore nor written, and the file a link points at stays as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "bytes.h"
#include "child_process.h"
#include "environment_variable.h"
#include "files/file_error.h"
#include "files/project_file.h"
#include "model/story.h"
#include "recovery/recovery_file.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::AsUser;
using testing::EnvironmentVariable;
using testing::Outcome;
using testing::ReadBytes;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteBytes;

constexpr uid_t kStranger = 4241;
const std::string kPlanted = "1\r\npodrzucona historia\r\n";
const std::string kVictim = "nietkni\xea" "te";

// Throws instead of using a GoogleTest assertion because a planting may run in a child process,
// where a failed assertion would not be recorded in the test's own process.
void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string(what) + " failed");
}

// byStranger decides who runs plant: a child process under another user id, or the test process
// itself. This settles who owns the planted entries.
struct Planting {
  const char* name;
  bool byStranger;
  // Plants in the shared state folder; a victim's file lies in shared/ofiara/.
  std::function<void(const std::string& shared)> plant;
  friend void PrintTo(const Planting& c, std::ostream* os) { *os << c.name; }
};

class KeptStory : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    EventTexts(1, 0) = "Moja historia";
    // Mode 01777 is that of /tmp: everybody may create entries, but the sticky bit stops users
    // from removing or renaming those of others. chmod sets it exactly, as it is not subject to
    // the umask.
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    ASSERT_EQ(::mkdir((shared / "ofiara").c_str(), 0700), 0);
    // The victim's file has the same name as the kept story, so a link from talevorn to ofiara
    // makes the path in kept lead straight to it.
    WriteBytes(shared / "ofiara/recovery.prj", kVictim);
    ASSERT_EQ(::chmod((shared / "ofiara/recovery.prj").c_str(), 0600), 0);
  }

  // Members are initialised in the order of declaration, and kept and state both use shared, so it
  // has to stay first.
  ScratchFolder shared;
  const std::string kept = shared / "talevorn/recovery.prj";
  const EnvironmentVariable state{"XDG_STATE_HOME", shared.path()};
};

TEST_F(KeptStory, IsKeptOfferedAndRemovedInAFolderOfTheUsersAlone) {
  ASSERT_EQ(RecoveryFilePath(), kept);
  EXPECT_EQ(RecoveryFolderProblem(), "");
  WriteRecoveryFile(kept, "T", "A", false);
  struct stat st {};
  ASSERT_EQ(::stat((shared / "talevorn").c_str(), &st), 0);
  // The mask drops the file type and leaves the permission bits, which must give access to the
  // owner alone.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  // The namespace is needed because plain KeptStory means the fixture here, not the type
  // FindRecoveryFile returns.
  const std::optional<talevorn::KeptStory> found = FindRecoveryFile(kept);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->firstText, "Moja historia");
  // With the story emptied, the text checked below can only have come from the file.
  ClearStory();
  OpenRecoveryFile(kept, [](const std::string& file) { ReadProjectFile(file); });
  EXPECT_EQ(EventTexts(1, 0), "Moja historia") << "restored through its folder";
  RemoveRecoveryFile(kept);
  // The second call finds no file and must pass quietly.
  RemoveRecoveryFile(kept);
  EXPECT_FALSE(FindRecoveryFile(kept));
}

class APlanting : public KeptStory, public ::testing::WithParamInterface<Planting> {};

TEST_P(APlanting, IsNotOfferedNotWrittenAndTheVictimKept) {
  if (GetParam().byStranger) {
    // Planting in a child gives the entries the stranger's ownership while the test process keeps
    // its own user. Where that is not possible the case is skipped, not failed.
    const Outcome outcome = RunInChild(AsUser(kStranger, kStranger), [&] { GetParam().plant(shared.path()); });
    if (!outcome.skipped.empty()) GTEST_SKIP() << outcome.skipped;
    ASSERT_FALSE(outcome.failed) << outcome.message;
  } else {
    GetParam().plant(shared.path());
  }

  EXPECT_FALSE(FindRecoveryFile(kept)) << "a planted story was offered";
  bool read = false;
  // The refusal has to come before the callback is run, which the read flag shows; an exception
  // thrown after reading would be too late.
  EXPECT_THROW(OpenRecoveryFile(kept, [&](const std::string&) { read = true; }), FileError);
  EXPECT_FALSE(read) << "a planted story was restored";
  // A try block instead of EXPECT_THROW, because the message is checked too: it must name the
  // folder.
  try {
    WriteRecoveryFile(kept, "T", "A", false);
    ADD_FAILURE() << "the story was kept where it does not belong";
  } catch (const FileError& refused) {
    EXPECT_NE(std::string(refused.what()).find(shared / "talevorn"), std::string::npos) << refused.what();
  }
  EXPECT_EQ(ReadBytes(shared / "ofiara/recovery.prj"), kVictim);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shared.path())) {
    // is_regular_file follows links, so links are left out explicitly; their target is visited
    // under its own path. The search covers every file, so a story written to an unexpected name
    // would also be found.
    if (entry.is_regular_file() && !entry.is_symlink()) {
      EXPECT_EQ(ReadBytes(entry.path()).find("Moja historia"), std::string::npos) << entry.path() << " got the story";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    KeptStories, APlanting,
    ::testing::Values(
        Planting{"AStrangersFolderWithAStory", true,
                 [](const std::string& shared) {
                   // The umask may strip bits from the mode given to mkdir, so chmod sets 0777
                   // again. With folder and file open to all, a denied access cannot be what
                   // causes the refusal.
                   Require(::mkdir((shared + "/talevorn").c_str(), 0777) == 0 &&
                               ::chmod((shared + "/talevorn").c_str(), 0777) == 0,
                           "mkdir");
                   WriteBytes(shared + "/talevorn/recovery.prj", kPlanted);
                   Require(::chmod((shared + "/talevorn/recovery.prj").c_str(), 0666) == 0, "chmod");
                 }},
        Planting{"AStrangersFolderWithALinkToTheVictim", true,
                 [](const std::string& shared) {
                   Require(::mkdir((shared + "/talevorn").c_str(), 0777) == 0 &&
                               ::chmod((shared + "/talevorn").c_str(), 0777) == 0 &&
                               ::symlink((shared + "/ofiara/recovery.prj").c_str(),
                                         (shared + "/talevorn/recovery.prj").c_str()) == 0,
                           "planting");
                 }},
        Planting{"AStrangersLinkToTheVictimsFolder", true,
                 [](const std::string& shared) {
                   // Behind this link lie a 0700 folder and a 0600 file of the test's own user, so
                   // looking only at the target would find nothing wrong; the link itself has to
                   // be noticed.
                   Require(::symlink((shared + "/ofiara").c_str(), (shared + "/talevorn").c_str()) == 0, "symlink");
                 }},
        Planting{"ALinkToTheVictimInTheUsersOwnFolder", false,
                 [](const std::string& shared) {
                   // The folder is the user's own with mode 0700, which leaves the link in place
                   // of the file as the only ground for refusal.
                   Require(::mkdir((shared + "/talevorn").c_str(), 0700) == 0 &&
                               ::symlink((shared + "/ofiara/recovery.prj").c_str(),
                                         (shared + "/talevorn/recovery.prj").c_str()) == 0,
                           "planting");
                 }}),
    testing::RowName());

// Keeping is off where the folder is refused or none is known, and the
// start-up says why, naming the folder.
TEST_F(KeptStory, IsOffAndSaysWhyWhereTheFolderIsRefusedOrUnknown) {
  ASSERT_EQ(::mkdir((shared / "talevorn").c_str(), 0700), 0);
  // 0755 lets others list and enter the folder, which is enough to refuse it even though they
  // cannot write there.
  ASSERT_EQ(::chmod((shared / "talevorn").c_str(), 0755), 0);
  EXPECT_EQ(RecoveryFilePath(), "");
  // The literal is split after \xEA because the d that follows is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(RecoveryFolderProblem(), "Niezapisana praca nie b\xEA" "dzie zachowywana: folder " + (shared / "talevorn") +
                                         " jest dost\xEApny dla innych u\xBFytkownik\xF3w.");
  // Both variables have to be unset, since either one can supply the folder. The second pair of
  // calls runs in the same process, so the answer must follow the environment and not the earlier
  // result.
  const EnvironmentVariable noState("XDG_STATE_HOME", std::nullopt);
  const EnvironmentVariable noHome("HOME", std::nullopt);
  EXPECT_EQ(RecoveryFilePath(), "");
  EXPECT_EQ(RecoveryFolderProblem(),
            "Niezapisana praca nie b\xEA" "dzie zachowywana: ani XDG_STATE_HOME, ani HOME nie wskazuje folderu.");
}

}  // namespace
}  // namespace talevorn
