// What cannot be kept is said at start-up: a line each on standard error
// and one message box, naming the folder or file; nothing when all is well.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "environment_variable.h"
#include "scratch_folder.h"
#include "shell/private_files_notice.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"

namespace talevorn {
namespace {

using testing::EnvironmentVariable;
using tk::testing::ShownBox;

// Runs TellWhatIsNotKept against folders in a chosen state and compares what it wrote to a stream
// with the boxes the dialog seam recorded. The fixture points XDG_STATE_HOME and XDG_DATA_HOME at
// two folders inside a scratch folder, neither of which exists until a test makes it. The last
// test goes another way: it spawns the built program with an environment of its own and reads its
// standard error through a pipe.
class PrivateFilesNotice : public ::testing::Test {
 protected:
  // Taking the boxes also empties the record, so one left by an earlier test cannot be counted
  // here.
  void SetUp() override { tk::testing::TakeShownBoxes(); }

  // A folder of the program's open to others under base.
  static void OpenToOthers(const std::string& base) {
    ASSERT_EQ(::mkdir((base + "/talevorn").c_str(), 0700), 0);
    // mkdir's mode is cut down by the umask, so chmod sets the open mode exactly, whatever umask
    // the tests run under.
    ASSERT_EQ(::chmod((base + "/talevorn").c_str(), 0755), 0);
  }

  // Must stay above the two variables: members are built in order, and both take their paths from
  // it.
  testing::ScratchFolder folder;
  EnvironmentVariable state{"XDG_STATE_HOME", folder / "stan"};
  EnvironmentVariable data{"XDG_DATA_HOME", folder / "dane"};
};

TEST_F(PrivateFilesNotice, SaysNothingWhenEverythingIsKept) {
  std::ostringstream err;
  // Neither folder has been made yet, so this also pins that a missing folder alone is no reason
  // for a notice.
  TellWhatIsNotKept(err);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
}

TEST_F(PrivateFilesNotice, SaysEachRefusedFolderOnceNamingIt) {
  // The parents are private; only the talevorn folder that OpenToOthers makes inside each is open,
  // and that is the path named.
  ASSERT_EQ(::mkdir((folder / "stan").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((folder / "dane").c_str(), 0700), 0);
  OpenToOthers(folder / "stan");
  OpenToOthers(folder / "dane");
  std::ostringstream err;
  TellWhatIsNotKept(err);
  const std::string stateLine = "Niezapisana praca nie będzie zachowywana: folder " + (folder / "stan/talevorn") +
                                " jest dostępny dla innych użytkowników.";
  const std::string dataLine = "Słowa dodane do słownika nie będą pamiętane: folder " + (folder / "dane/talevorn") +
                               " jest dostępny dla innych użytkowników.";
  // The stream has the program's name before each sentence and a newline after each; the box has
  // the bare sentences with one newline between.
  EXPECT_EQ(err.str(), "talevorn: " + stateLine + "\ntalevorn: " + dataLine + "\n");
  const std::vector<ShownBox> boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, ShownBox::Kind::Message);
  EXPECT_EQ(tk::Utf8(boxes[0].text), stateLine + "\n" + dataLine);
}

TEST_F(PrivateFilesNotice, SaysWhenNoFolderIsKnown) {
  // XDG_DATA_HOME keeps the fixture's value, so the line about the dictionary is not expected.
  const EnvironmentVariable noState("XDG_STATE_HOME", std::nullopt);
  const EnvironmentVariable noHome("HOME", std::nullopt);
  std::ostringstream err;
  TellWhatIsNotKept(err);
  EXPECT_EQ(err.str(),
            "talevorn: Niezapisana praca nie będzie zachowywana: ani XDG_STATE_HOME, ani HOME nie wskazuje folderu.\n");
  EXPECT_EQ(tk::testing::TakeShownBoxes().size(), 1u);
}

// The program itself, started with a state folder open to others: its
// first line on standard error says so, before the message box holds it.
TEST_F(PrivateFilesNotice, TheProgramSaysItAtStartUp) {
  ASSERT_EQ(::mkdir((folder / "stan").c_str(), 0700), 0);
  OpenToOthers(folder / "stan");
  // The child gets these five variables and nothing of the test's own environment. Only the state
  // folder is open, so one notice is due.
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_STATE_HOME=" + (folder / "stan"),
                                  "XDG_DATA_HOME=" + (folder / "dane"), "HOME=" + folder.path(),
                                  "XDG_RUNTIME_DIR=" + folder.path()};
  std::vector<char*> environment;
  // The pointers lead into the strings of env, which must not change before the spawn.
  for (std::string& variable : env) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = TALEVORN_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  int errors[2];
  ASSERT_EQ(::pipe(errors), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, errors[0]);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv, environment.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(errors[1]);

  // Qt's offscreen platform has its own lines to say; the program's begins with its name.
  const std::string start = "talevorn: ";
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // What was read from the program's first own line on, or nothing while none has begun. With
  // "x\ntalevorn: a" the match is at 1 and the result starts at 2, past the newline.
  auto line = [&] {
    const std::size_t at = said.starts_with(start) ? 0 : said.find("\n" + start);
    return at == std::string::npos ? std::string() : said.substr(at == 0 ? 0 : at + 1);
  };
  while (line().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd ready{errors[0], POLLIN, 0};
    // Waiting a second at a time lets the loop look at the deadline even when the child stays
    // silent.
    if (::poll(&ready, 1, 1000) <= 0) continue;
    char bytes[256];
    const ssize_t got = ::read(errors[0], bytes, sizeof bytes);
    // Zero means the child's end is closed; it can come only because the parent closed its own
    // copy of the write end after the spawn.
    if (got <= 0) break;
    said.append(bytes, static_cast<std::size_t>(got));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(errors[0]);
  const std::string first = line();
  // Without a newline, find gives npos and npos + 1 wraps to 0, so a line cut short compares as
  // empty.
  EXPECT_EQ(first.substr(0, first.find('\n') + 1),
            start + "Niezapisana praca nie będzie zachowywana: folder " + (folder / "stan/talevorn") +
                " jest dostępny dla innych użytkowników.\n")
      << "within 60 seconds, in:\n" << said;
}

}  // namespace
}  // namespace talevorn
