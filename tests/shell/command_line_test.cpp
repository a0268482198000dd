// talevorn's command line, read before the toolkit starts: its own options,
// the toolkit's passed on, and the one story file.

#include "shell/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bytes.h"
#include "row_name.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

// One command line and what must come of it. An empty exitStatus means that the program goes on to
// start; only then are toolkitArgs compared. In out, the word "help" stands for the whole help
// text, of which only the beginning is checked.
struct LineCase {
  const char* name;
  std::vector<std::string> args;  // after the program's name
  std::optional<int> exitStatus;
  std::vector<std::string> toolkitArgs;  // after the program's name
  std::string file;
  std::string out;
  std::string err;
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class ACommandLine : public ::testing::TestWithParam<LineCase> {};

// What the call wrote to the process's standard error, where getopt writes
// its messages, followed by what it wrote to `err`.
StartUp ReadCapturingStderr(const std::vector<std::string>& argv, std::ostream& out, std::string& err) {
  const testing::ScratchFolder folder;
  const std::string captured = folder / "stderr";
  // Flushed before the descriptor changes, so that earlier output does not end up in the captured
  // file.
  std::fflush(stderr);
  // This copy keeps the real standard error open while descriptor 2 points at the file; the second
  // dup2 puts it back.
  const int saved = ::dup(STDERR_FILENO);
  const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(file, STDERR_FILENO);
  ::close(file);
  std::ostringstream ownErr;
  const StartUp start = ReadCommandLine(argv, out, ownErr);
  // Text still buffered after the descriptor is restored would go to the real standard error and
  // be lost to the test.
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  err = testing::ReadBytes(captured) + ownErr.str();
  return start;
}

TEST_P(ACommandLine, IsReadAsGnuProgramsReadTheirs) {
  const LineCase& c = GetParam();
  // The program is named by its full path, yet the messages expected below begin with the bare
  // "talevorn:".
  std::vector<std::string> argv{"/usr/bin/talevorn"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::ostringstream out;
  std::string err;
  const StartUp start = ReadCapturingStderr(argv, out, err);
  EXPECT_EQ(start.exitStatus, c.exitStatus);
  if (!c.exitStatus) {
    std::vector<std::string> toolkitArgs{"/usr/bin/talevorn"};
    toolkitArgs.insert(toolkitArgs.end(), c.toolkitArgs.begin(), c.toolkitArgs.end());
    EXPECT_EQ(start.toolkitArgs, toolkitArgs);
  }
  // Compared for the rows that exit too: "las.gra --help" must leave no file to open.
  EXPECT_EQ(start.file, c.file);
  if (c.out == "help") {
    // rfind with position 0 can match only at the start, so it gives 0 when the help begins with
    // these lines and npos otherwise.
    EXPECT_EQ(out.str().rfind("Użycie: talevorn [OPCJA...] [PLIK]\n\n", 0), 0u) << out.str();
  } else {
    EXPECT_EQ(out.str(), c.out);
  }
  EXPECT_EQ(err, c.err);
}

// The rows that exit with 2 end their message with this line; the help begins with it and then a
// blank line.
const std::string kUsage = "Użycie: talevorn [OPCJA...] [PLIK]\n";

// In the row with -platform, "offscreen" is that option's value and not a story file, and options
// after las.gra still reach the toolkit. After "--" even a word with a leading dash is the file.
// "--vers" is enough for --version, as getopt accepts a shortened long option that fits only one.
// The saved state is refused without an exit status: the program starts with no file, and the
// message still goes to standard error. Its extension in capitals shows that case does not matter
// there.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ACommandLine,
    ::testing::Values(
        LineCase{"Nothing", {}, {}, {}, "", "", ""},
        LineCase{"AFile", {"las.gra"}, {}, {}, "las.gra", "", ""},
        LineCase{"Help", {"--help"}, 0, {}, "", "help", ""},
        LineCase{"ShortHelp", {"-h"}, 0, {}, "", "help", ""},
        LineCase{"HelpAfterAFile", {"las.gra", "--help"}, 0, {}, "", "help", ""},
        LineCase{"Version", {"--version"}, 0, {}, "", "talevorn 1.3\n", ""},
        LineCase{"ShortenedVersion", {"--vers"}, 0, {}, "", "talevorn 1.3\n", ""},
        LineCase{"UnknownOption", {"--draw"}, 2, {}, "", "", "talevorn: unrecognized option '--draw'\n" + kUsage},
        LineCase{"UnknownShortOption", {"-x"}, 2, {}, "", "", "talevorn: invalid option -- 'x'\n" + kUsage},
        LineCase{"TwoFiles",
                 {"a.prj", "b.prj"},
                 2,
                 {},
                 "",
                 "",
                 "talevorn: otwiera się jeden plik naraz\n" + kUsage},
        LineCase{"ToolkitOptionsPassedOn",
                 {"-platform", "offscreen", "las.gra", "--style=fusion", "-reverse"},
                 {},
                 {"-platform", "offscreen", "--style=fusion", "-reverse"},
                 "las.gra",
                 "",
                 ""},
        LineCase{"ToolkitOptionWithTwoDashes", {"--platform", "offscreen"}, {}, {"--platform", "offscreen"}, "", "", ""},
        LineCase{"DashesEndTheOptions", {"--", "-las.prj"}, {}, {}, "-las.prj", "", ""},
        LineCase{"NoToolkitOptionAfterTheDashes", {"--", "-reverse"}, {}, {}, "-reverse", "", ""},
        LineCase{"SavedStateRefusedForTheEmptyEditor",
                 {"gry/las.SAV"},
                 {},
                 {},
                 "",
                 "",
                 "talevorn: gry/las.SAV: to jest stan gry; otwórz grę, a w niej „Otwórz”, aby go wczytać.\n"}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
