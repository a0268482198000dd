// A project file held open from before "Otwórz" reads it: what was read is
// taken for its bytes only while its name still holds it, unchanged, and its
// last change was old enough to show any change since.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bytes.h"
#include "keeping/opened_file.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

// Opened an hour after its last change.
std::optional<OpenedFile> OpenedLater(const std::string& path) {
  timespec later = TimeNow();
  later.tv_sec += 3600;
  return OpenedFile::Open(path, later);
}

// Opened in the very tick of the clock its last change was stamped with.
std::optional<OpenedFile> OpenedAtOnce(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return OpenedFile::Open(path, st.st_mtim);
}

// Last changed an hour ago, so that a change now shows in its times.
void Age(const std::string& path) {
  const timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), hourAgo, 0), 0);
}

TEST(OpenedFileTest, WhatWasReadIsTheFileOnlyWhileItsNameHoldsItUnchangedAndSettled) {
  const ScratchFolder scratch;
  const std::string path = scratch / "las.prj";
  WriteBytes(path, "Las i zamek");
  EXPECT_TRUE(OpenedLater(path)->ReadAsOpened(path));
  EXPECT_FALSE(OpenedAtOnce(path)->ReadAsOpened(path))
      << "changed just now: a change in the same tick of the clock would not show";
  EXPECT_FALSE(OpenedFile::Open(scratch.path())) << "a folder is no file";
  EXPECT_FALSE(OpenedFile::Open(scratch / "brak.prj"));

  struct Case {
    const char* what;
    std::function<void()> change;
    bool bytesAsOpened;  // the opened file's own bytes are still as they were
  };
  const std::vector<Case> cases = {
      {"written over in place",
       [&] {
         const int fd = ::open(path.c_str(), O_WRONLY);
         ASSERT_EQ(::pwrite(fd, "L", 1, 0), 1);
         ::close(fd);
       },
       false},
      {"cut short", [&] { ASSERT_EQ(::truncate(path.c_str(), 3), 0); }, false},
      {"replaced by another file",
       [&] {
         WriteBytes(scratch / "inny.prj", "Las i zamek");
         ASSERT_EQ(::rename((scratch / "inny.prj").c_str(), path.c_str()), 0);
       },
       true},
      {"removed", [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, "Las i zamek");
    Age(path);
    const std::optional<OpenedFile> opened = OpenedLater(path);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->ReadAsOpened(path));
    c.change();
    EXPECT_FALSE(opened->ReadAsOpened(path));
    EXPECT_EQ(opened->Unchanged(), c.bytesAsOpened);
    ::unlink(path.c_str());
  }
}

}  // namespace
}  // namespace talevorn
