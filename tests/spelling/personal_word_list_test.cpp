#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "environment_variable.h"
#include "row_name.h"
#include "spelling/personal_word_list.h"

namespace talevorn::spelling {
namespace {

using testing::EnvironmentVariable;
using testing::RowName;

struct PathCase {
  const char* name;
  std::optional<std::string> dataHome;
  std::optional<std::string> home;
  std::string path;  // "" when none is known; "*" for the user database's home folder
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class TheListsPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(TheListsPath, FollowsTheDataFolderOfTheDesktopsRules) {
  const EnvironmentVariable dataHome("XDG_DATA_HOME", GetParam().dataHome);
  const EnvironmentVariable home("HOME", GetParam().home);
  const std::string path = PersonalWordListPath();
  if (GetParam().path == "*") {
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

}  // namespace
}  // namespace talevorn::spelling
