// Failures of the medium and the system, made for real on this machine,
// under the editor's own "Zapisz" and "Otwórz": the file layer's message
// reaches the error display, the program goes on, the file on disk keeps its
// old content or stays absent, and the story in memory is as it was.

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "bytes.h"
#include "conditions.h"
#include "program_under_test.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::DescriptorsUsedUp;
using testing::EditorSnapshot;
using testing::FileSizeLimit;
using testing::LockedElsewhere;
using testing::ReadBytes;
using testing::ReturnsWithin;
using testing::SnapshotOf;
using testing::UnprivilegedUser;
using testing::WriteBytes;
namespace fs = std::filesystem;

struct FileType {
  int filterIndex;
  const char* name;
  const char* extension;
};
const FileType kFileTypes[] = {{1, "Projekt", ".prj"}, {2, "Gra", ".gra"}};

// Where the command is pointed, made ready in the test's folder.
enum class Place { ExistingFile, NewFile, MissingFolder, Directory, FullDevice, Fifo, ZeroDevice, NullDevice };

// What stands in the way of the command while the case runs.
enum class Kind { Nothing, SizeLimit, ReadOnly, Unreadable, NoDescriptors, LockedElsewhere };

// Big enough that writing it passes the size limit below.
constexpr rlim_t kSizeLimit = 2048;
const std::string kOldContent = "stara zawarto\x9c\xe6 pliku\r\n";

// The condition of one kind, in force while the object lives. It holds no
// object with virtual functions: the undefined-behaviour sanitizer checks
// the dynamic type of one it meets for the first time through a pipe, and
// with the descriptors used up that pipe cannot be made.
struct Condition {
  std::optional<FileSizeLimit> sizeLimit;
  std::optional<UnprivilegedUser> user;
  std::optional<DescriptorsUsedUp> descriptors;
  std::optional<LockedElsewhere> lock;
  std::string skip;  // why the condition cannot be made here

  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;
  Condition(Kind kind, const std::string& path) {
    switch (kind) {
      case Kind::Nothing: break;
      case Kind::SizeLimit: sizeLimit.emplace(kSizeLimit); break;
      case Kind::ReadOnly: Bind(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); break;
      case Kind::Unreadable: Bind(path, fs::perms::none); break;
      case Kind::NoDescriptors: descriptors.emplace(); break;
      case Kind::LockedElsewhere: lock.emplace(path, LOCK_EX); break;
    }
  }

  // The file's bits are given back once the condition ends, so that the
  // test can read the file afterwards whoever runs it (only root reads a
  // file of mode 000).
  ~Condition() {
    user.reset();
    std::error_code gone;  // a command that removed the file is the test's to report
    if (!boundPath_.empty()) fs::permissions(boundPath_, boundBits_, gone);
  }

 private:
  // The file's permission bits become `bits`, and they bind the process.
  void Bind(const std::string& path, fs::perms bits) {
    boundPath_ = path;
    boundBits_ = fs::status(path).permissions();
    fs::permissions(path, bits);
    user.emplace();
    skip = user->failure();
  }

  std::string boundPath_;
  fs::perms boundBits_ = fs::perms::none;
};

std::string IoError(int code) { return "I/O error " + std::to_string(code) + "."; }

struct Fault {
  const char* name;
  Place place;
  Kind condition;
  std::string message;  // as the error display shows it; empty when the command must work
  unsigned seconds = 30;  // within which the command returns
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
void PrintTo(const FileType& type, std::ostream* out) { *out << type.name; }

const Fault kSaveFaults[] = {
    {"SizeLimitOverExistingFile", Place::ExistingFile, Kind::SizeLimit, IoError(EFBIG)},
    {"SizeLimitAsNewFile", Place::NewFile, Kind::SizeLimit, IoError(EFBIG)},
    {"FullDevice", Place::FullDevice, Kind::Nothing, IoError(ENOSPC)},
    {"MissingFolder", Place::MissingFolder, Kind::Nothing, "Invalid filename."},
    {"ReadOnlyFile", Place::ExistingFile, Kind::ReadOnly, "File access denied."},
    {"Directory", Place::Directory, Kind::Nothing, "File access denied."},
    {"DescriptorsUsedUp", Place::ExistingFile, Kind::NoDescriptors, "Too many open files."},
    {"LockedByAnotherProcess", Place::ExistingFile, Kind::LockedElsewhere, IoError(EWOULDBLOCK)},
    // Nobody reads the FIFO: the save must not wait for a reader.
    {"FifoWithNoReader", Place::Fifo, Kind::Nothing, IoError(ENXIO), 1},
};

const Fault kOpenFaults[] = {
    {"MissingFolder", Place::MissingFolder, Kind::Nothing, "Invalid filename."},
    {"MissingFile", Place::NewFile, Kind::Nothing, "File not found."},
    {"UnreadableFile", Place::ExistingFile, Kind::Unreadable, "File access denied."},
    {"Directory", Place::Directory, Kind::Nothing, "File access denied."},
    {"FullDevice", Place::FullDevice, Kind::Nothing, "File access denied."},
    {"ZeroDevice", Place::ZeroDevice, Kind::Nothing, "File access denied.", 1},
    {"NullDevice", Place::NullDevice, Kind::Nothing, "File access denied.", 1},
    // Nobody writes the FIFO: the open must not wait for a writer.
    {"FifoWithNoWriter", Place::Fifo, Kind::Nothing, "File access denied.", 1},
    {"DescriptorsUsedUp", Place::ExistingFile, Kind::NoDescriptors, "Too many open files."},
    {"LockedByAnotherProcess", Place::ExistingFile, Kind::LockedElsewhere, IoError(EWOULDBLOCK)},
    // Conditions that must not stand in the way of reading.
    {"ReadOnlyFile", Place::ExistingFile, Kind::ReadOnly, ""},
    {"UnderSizeLimit", Place::ExistingFile, Kind::SizeLimit, ""},
};

// Names in the folder and below it, so that a temporary file left behind shows.
std::string Listing(const fs::path& folder) {
  std::string listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) listing += entry.path().string() + "\n";
  return listing;
}

class FaultUnderCommand : public ::testing::TestWithParam<std::tuple<Fault, FileType>> {
 protected:
  static void TearDownTestSuite() { testing::EndProgram(); }

  void SetUp() override {
    testing::StartWithEditorShown();
    tk::testing::ClearDialogAnswers();
    testing::TakeBoxes();
    // The user nobody must reach the files; only their own bits may stop it.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    WriteStory();
    good_ = (folder_ / (std::string("good") + type().extension)).string();
    Save(good_);
    ASSERT_TRUE(testing::TakeBoxes().empty()) << "the story could not be saved";
    goodBytes_ = ReadBytes(good_);
    ASSERT_GT(goodBytes_.size(), kSizeLimit);
  }

  void TearDown() override {
    tk::testing::ClearDialogAnswers();
    if (Form2->Visible()) Form2->Close();
  }

  static const Fault& fault() { return std::get<0>(GetParam()); }
  static const FileType& type() { return std::get<1>(GetParam()); }

  // Two events with texts, options and numbers, a title, an author and
  // state saving on, all entered in the editor's fields.
  static void WriteStory() {
    testing::Click(Form1->Button1);
    TForm1& editor = *Form1;
    editor.Memo1.SetText(std::string(3000, 'x'));
    editor.Edit1.SetText("Dalej");
    editor.Edit10.SetText("2");
    editor.Edit2.SetText("Tylko po drugim");
    editor.Edit11.SetText("2");
    editor.Edit15.SetText("2");
    editor.Edit50.SetText("Tytu\xb3");
    editor.Edit31.SetText("Autor");
    if (!editor.CheckBox1.Checked()) testing::Click(editor.CheckBox1);
    tk_test::ClickUpArrow(editor.UpDown1);
    editor.Memo1.SetText("Drugie zdarzenie");
    editor.Edit1.SetText("Wr\xf3\xe6");
    editor.Edit10.SetText("1");
    tk_test::ClickDownArrow(editor.UpDown1);
  }

  static void Save(const std::string& path) {
    tk::testing::AnswerNextDialog(path, type().filterIndex);
    testing::Click(Form1->Button3);
  }

  static void Open(const std::string& path) {
    tk::testing::AnswerNextDialog(path, type().filterIndex);
    testing::Click(Form1->Button2);
  }

  // The destination for the fault's place; old content where there is a file.
  std::string Prepare(const std::string& existingContent) {
    const std::string name = std::string("story") + type().extension;
    switch (fault().place) {
      case Place::ExistingFile: {
        const std::string path = (folder_ / name).string();
        WriteBytes(path, existingContent);
        return path;
      }
      case Place::NewFile: return (folder_ / name).string();
      case Place::MissingFolder: return (folder_ / "missing" / name).string();
      case Place::Directory: fs::create_directory(folder_ / name); return (folder_ / name).string();
      case Place::FullDevice: {
        // A private node of the full device, where this user may make one:
        // the save locks what it writes, and /dev/full is shared.
        const std::string own = (folder_ / "full").string();
        return ::mknod(own.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0 ? own : "/dev/full";
      }
      case Place::Fifo: {
        const std::string fifo = (folder_ / name).string();
        return ::mkfifo(fifo.c_str(), 0666) == 0 ? fifo : std::string();
      }
      case Place::ZeroDevice: return "/dev/zero";
      case Place::NullDevice: return "/dev/null";
    }
    return {};
  }

  // The destination as the fault's place left it, or not.
  ::testing::AssertionResult Unharmed(const std::string& path, const std::string& existingContent) const {
    switch (fault().place) {
      case Place::ExistingFile:
        if (ReadBytes(path) != existingContent) return ::testing::AssertionFailure() << "the old content is gone";
        break;
      case Place::NewFile:
      case Place::MissingFolder:
        if (fs::exists(path)) return ::testing::AssertionFailure() << path << " was left behind";
        break;
      case Place::Directory:
        if (!fs::is_directory(path) || !fs::is_empty(path)) return ::testing::AssertionFailure() << "the folder changed";
        break;
      case Place::FullDevice:
      case Place::ZeroDevice:
      case Place::NullDevice:
        if (!fs::is_character_file(path)) return ::testing::AssertionFailure() << path << " is no longer a device";
        break;
      case Place::Fifo:
        if (!fs::is_fifo(path)) return ::testing::AssertionFailure() << path << " is no longer a FIFO";
        break;
    }
    return ::testing::AssertionSuccess();
  }

  // With no descriptor left, the undefined-behaviour sanitizer cannot check
  // an object's type that it meets for the first time: the same command
  // failing for another reason first shows it every type on the way.
  void RehearseWithoutDescriptors(void (*command)(const std::string&)) {
    if (fault().condition != Kind::NoDescriptors) return;
    command((folder_ / "missing" / "rehearsal").string());
    ExpectOneError("Invalid filename.");
  }

  static void ExpectOneError(const std::string& message) {
    const std::vector<tk::testing::ShownBox> boxes = testing::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, tk::testing::ShownBox::Kind::Error);
    EXPECT_EQ(boxes[0].text, message);
  }

  static void ExpectEditorOnly() {
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
  }

  testing::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.path();
  std::string good_;
  std::string goodBytes_;
};

using SaveUnderFault = FaultUnderCommand;
using OpenUnderFault = FaultUnderCommand;

TEST_P(SaveUnderFault, FailsWithTheFileMessageAndHarmsNothing) {
  const std::string destination = Prepare(kOldContent);
  if (fault().place == Place::FullDevice && !fs::is_character_file(destination)) {
    GTEST_SKIP() << "no full device";
  }
  RehearseWithoutDescriptors(Save);
  const EditorSnapshot before = SnapshotOf(*Form1);
  const std::string listing = Listing(folder_);
  {
    const Condition condition(fault().condition, destination);
    if (!condition.skip.empty()) {
      GTEST_SKIP() << condition.skip;
    }
    const ReturnsWithin watchdog(fault().seconds);
    Save(destination);
  }
  ExpectOneError(fault().message);
  EXPECT_TRUE(Unharmed(destination, kOldContent));
  EXPECT_EQ(Listing(folder_), listing) << "a file was left in the folder";
  EXPECT_TRUE(SnapshotOf(*Form1) == before) << "the story in memory changed";
  ExpectEditorOnly();

  // The next command works.
  const std::string after = (folder_ / (std::string("after") + type().extension)).string();
  Save(after);
  EXPECT_TRUE(testing::TakeBoxes().empty());
  EXPECT_EQ(ReadBytes(after), goodBytes_);
}

TEST_P(OpenUnderFault, FailsWithTheFileMessageAndHarmsNothing) {
  const std::string source = Prepare(goodBytes_);
  if (fault().place == Place::FullDevice && !fs::is_character_file(source)) {
    GTEST_SKIP() << "no full device";
  }
  RehearseWithoutDescriptors(Open);
  const EditorSnapshot before = SnapshotOf(*Form1);
  {
    const Condition condition(fault().condition, source);
    if (!condition.skip.empty()) {
      GTEST_SKIP() << condition.skip;
    }
    const ReturnsWithin watchdog(fault().seconds);
    Open(source);
  }
  if (fault().message.empty()) {
    ASSERT_TRUE(testing::TakeBoxes().empty()) << "a file that can be read was refused";
    if (type().filterIndex == 1) {
      EXPECT_EQ(SnapshotOf(*Form1).fields, before.fields) << "the page does not show the file's first event";
    } else {
      ASSERT_TRUE(Form2->Visible()) << "the game is not played";
      EXPECT_EQ(Form2->Memo1.Text(), std::string(3000, 'x'));
      testing::Click(Form2->Button12);
      EXPECT_TRUE(SnapshotOf(*Form1).story.texts == before.story.texts) << "the editor did not get its story back";
    }
    EXPECT_TRUE(Unharmed(source, goodBytes_));
    return;
  }
  ExpectOneError(fault().message);
  EXPECT_TRUE(Unharmed(source, goodBytes_));
  EXPECT_TRUE(SnapshotOf(*Form1) == before) << "the story in memory changed";
  ExpectEditorOnly();

  // The next command works.
  Open(good_);
  EXPECT_TRUE(testing::TakeBoxes().empty());
  if (type().filterIndex == 2) {
    EXPECT_TRUE(Form2->Visible());
    testing::Click(Form2->Button12);
  }
  EXPECT_EQ(SnapshotOf(*Form1).fields, before.fields);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Fault, FileType>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Zapisz, SaveUnderFault,
                         ::testing::Combine(::testing::ValuesIn(kSaveFaults), ::testing::ValuesIn(kFileTypes)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Otworz, OpenUnderFault,
                         ::testing::Combine(::testing::ValuesIn(kOpenFaults), ::testing::ValuesIn(kFileTypes)),
                         CaseName);

}  // namespace
}  // namespace talevorn
