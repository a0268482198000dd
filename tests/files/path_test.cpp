/*
 * Splits each sample path at its last slash and checks the three parts: the prefix with its slash,
 * the folder, and the file name. The prefix and the file name together give back the whole path.
 */
#include "files/path.h"

#include <gtest/gtest.h>

#include <string>

namespace talevorn {
namespace {

struct PathCase {
  const char* name;
  const char* path;
  const char* folderPrefix;
  const char* folder;
  const char* fileName;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.path; }

class PathSplitting : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathSplitting, AtTheLastSlash) {
  const PathCase& c = GetParam();
  EXPECT_EQ(FolderPrefixOf(c.path), c.folderPrefix);
  EXPECT_EQ(FolderOf(c.path), c.folder);
  EXPECT_EQ(FileNameOf(c.path), c.fileName);
}

// The folder is the prefix less one slash, so "gry//las.gra" gives "gry/". Two cases differ: at
// the root the slash stays, since dropping it would leave nothing, and a path without a slash
// gives ".".
INSTANTIATE_TEST_SUITE_P(Paths, PathSplitting,
                         ::testing::Values(PathCase{"BareName", "las.gra", "", ".", "las.gra"},
                                           PathCase{"InAFolder", "gry/las.gra", "gry/", "gry", "las.gra"},
                                           PathCase{"Absolute", "/home/ja/las.gra", "/home/ja/", "/home/ja", "las.gra"},
                                           PathCase{"AtTheRoot", "/las.gra", "/", "/", "las.gra"},
                                           PathCase{"DoubleSlash", "gry//las.gra", "gry//", "gry/", "las.gra"},
                                           PathCase{"FolderOnly", "gry/", "gry/", "gry", ""},
                                           PathCase{"Empty", "", "", ".", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talevorn
