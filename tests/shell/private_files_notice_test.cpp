// What cannot be kept is said at start-up: a line each on standard error
// and one message box, naming the folder or file; nothing when all is well.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "environment_variable.h"
#include "scratch_folder.h"
#include "shell/private_files_notice.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"

namespace talevorn {
namespace {

using testing::EnvironmentVariable;
using tk::testing::ShownBox;

class PrivateFilesNotice : public ::testing::Test {
 protected:
  void SetUp() override { tk::testing::TakeShownBoxes(); }

  // A folder of the program's open to others under base.
  static void OpenToOthers(const std::string& base) {
    ASSERT_EQ(::mkdir((base + "/talevorn").c_str(), 0700), 0);
    ASSERT_EQ(::chmod((base + "/talevorn").c_str(), 0755), 0);
  }

  testing::ScratchFolder folder;
  EnvironmentVariable state{"XDG_STATE_HOME", folder / "stan"};
  EnvironmentVariable data{"XDG_DATA_HOME", folder / "dane"};
};

TEST_F(PrivateFilesNotice, SaysNothingWhenEverythingIsKept) {
  std::ostringstream err;
  TellWhatIsNotKept(err);
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(tk::testing::TakeShownBoxes().empty());
}

TEST_F(PrivateFilesNotice, SaysEachRefusedFolderOnceNamingIt) {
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
  EXPECT_EQ(err.str(), "talevorn: " + stateLine + "\ntalevorn: " + dataLine + "\n");
  const std::vector<ShownBox> boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, ShownBox::Kind::Message);
  EXPECT_EQ(tk::Utf8(boxes[0].text), stateLine + "\n" + dataLine);
}

TEST_F(PrivateFilesNotice, SaysWhenNoFolderIsKnown) {
  const EnvironmentVariable noState("XDG_STATE_HOME", std::nullopt);
  const EnvironmentVariable noHome("HOME", std::nullopt);
  std::ostringstream err;
  TellWhatIsNotKept(err);
  EXPECT_EQ(err.str(),
            "talevorn: Niezapisana praca nie będzie zachowywana: ani XDG_STATE_HOME, ani HOME nie wskazuje folderu.\n");
  EXPECT_EQ(tk::testing::TakeShownBoxes().size(), 1u);
}

}  // namespace
}  // namespace talevorn
