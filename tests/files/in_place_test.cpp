// A file that may be written in a folder that refuses the temporary file
// (read-only) or the rename over it (sticky, another user's): the save
// rewrites the file itself, and a size limit still fails before a byte of
// it changes.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "bytes.h"
#include "child_process.h"
#include "file_checks.h"
#include "files/project_file.h"
#include "files/write_signals.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::AsUnprivilegedUser;
using testing::AsUser;
using testing::Outcome;
using testing::ReadBytes;
using testing::RunInChild;
using testing::ScratchFolder;
using testing::WriteBytes;

const std::string kOldContent = "1\r\nstara tre\x9c\x9c\r\n";

struct stat StatOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    ADD_FAILURE() << "no " << path;
  }
  return st;
}

std::string ListingOf(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  std::string listing;
  for (const std::string& name : names) listing += name + "\n";
  return listing;
}

class InPlaceSaving : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetStory();
    for (std::int32_t e = 1; e <= 40; ++e) EventTexts(e, 0) = "Zdarzenie " + std::to_string(e);
    EventCount = 40;
    ::chmod(folder.path().c_str(), 0755);
    closed_ = folder / "zamkniety";
    ::mkdir(closed_.c_str(), 0755);
    path_ = closed_ + "/las.prj";
    WriteBytes(path_, kOldContent);
    ::chmod(path_.c_str(), 0666);
    ::chmod(closed_.c_str(), 0555);
    ScratchFolder elsewhere;
    WriteProjectFile(elsewhere / "wzor.prj", "T", "A", false);
    saved_ = ReadBytes(elsewhere / "wzor.prj");
  }

  static void Save(const std::string& path) { WriteProjectFile(path, "T", "A", false); }

  ScratchFolder folder;
  std::string closed_;
  std::string path_;
  std::string saved_;
};

TEST_F(InPlaceSaving, AWritableFileInAReadOnlyFolderIsRewritten) {
  const struct stat before = StatOf(path_);
  const Outcome outcome = RunInChild(AsUnprivilegedUser, [&] { Save(path_); });
  if (!outcome.skipped.empty()) {
    GTEST_SKIP() << outcome.skipped;
  }
  ASSERT_FALSE(outcome.failed) << outcome.message;
  EXPECT_EQ(ReadBytes(path_), saved_);
  const struct stat after = StatOf(path_);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);

  // Shorter content leaves no old bytes after it.
  EventCount = 1;
  const Outcome shorter = RunInChild(AsUnprivilegedUser, [&] { Save(path_); });
  ASSERT_FALSE(shorter.failed) << shorter.message;
  EventCount = 1;
  ScratchFolder elsewhere;
  Save(elsewhere / "krotszy.prj");
  EXPECT_EQ(ReadBytes(path_), ReadBytes(elsewhere / "krotszy.prj"));
  EXPECT_EQ(testing::CrLfLines(ReadBytes(path_)).size(), 1u + 49 + 3);
  EXPECT_EQ(ListingOf(closed_), "las.prj\n");
}

// The new size is reserved before anything is written: a limit it passes
// leaves the old content whole.
TEST_F(InPlaceSaving, ASizeLimitFailsBeforeAByteChanges) {
  const auto limited = [] {
    const std::string user = AsUnprivilegedUser();
    if (!user.empty()) return user;
    IgnoreWriteSignals();
    const rlimit limit{1000, RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? std::string() : std::string("cannot lower RLIMIT_FSIZE");
  };
  ASSERT_GT(saved_.size(), 1000u);
  const Outcome outcome = RunInChild(limited, [&] { Save(path_); });
  if (!outcome.skipped.empty()) {
    GTEST_SKIP() << outcome.skipped;
  }
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ(outcome.code, 27) << outcome.message;
  EXPECT_EQ(outcome.message, "I/O error 27");
  EXPECT_EQ(ReadBytes(path_), kOldContent);
  EXPECT_EQ(StatOf(path_).st_size, static_cast<off_t>(kOldContent.size()));
  EXPECT_EQ(ListingOf(closed_), "las.prj\n");
}

// In a folder that everybody may write and that is sticky (as /tmp), only
// the file's owner or the folder's may replace the file: another user who
// may write it has it rewritten, keeping its owner.
TEST_F(InPlaceSaving, AnotherUsersFileInAStickyFolderIsRewritten) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to make the folder's and the file's owners other users";
  }
  constexpr uid_t kFolderOwner = 4240, kFileOwner = 4241, kSaver = 4242;
  const std::string shared = folder / "wspolny";
  ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chown(shared.c_str(), kFolderOwner, kFolderOwner), 0);
  const std::string path = shared + "/las.prj";
  WriteBytes(path, kOldContent);
  ASSERT_EQ(::chown(path.c_str(), kFileOwner, kFileOwner), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  const struct stat before = StatOf(path);

  const Outcome outcome = RunInChild(AsUser(kSaver, kSaver), [&] { Save(path); });
  ASSERT_FALSE(outcome.failed) << outcome.message;
  EXPECT_EQ(ReadBytes(path), saved_);
  const struct stat after = StatOf(path);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, kFileOwner);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(ListingOf(shared), "las.prj\n") << "the temporary file was left";
}

}  // namespace
}  // namespace talevorn
