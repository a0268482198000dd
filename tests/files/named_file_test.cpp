// A story file named outside the dialogs: the format its name tells, or
// where the name tells none, what its first line does.

#include "files/named_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bytes.h"
#include "files/story_format.h"
#include "row_name.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

// What stands at the path when the format is asked for. Nothing leaves the path without an entry.
enum class Made { File, Nothing, Fifo, Folder };

// A row leaves out the last member when it wants an ordinary file. The bytes are written for that
// kind alone.
struct NamedCase {
  const char* name;
  const char* file;
  std::string bytes;  // of a made file
  const StoryFormat* format;
  Made made = Made::File;
  friend void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }
};

class ANamedFile : public ::testing::TestWithParam<NamedCase> {};

// Sets up the path and then asks for its format. No writer ever opens the FIFO, so a plain
// blocking open for reading would hang the test here.
TEST_P(ANamedFile, OpensInTheFormatItsNameOrFirstLineTells) {
  const NamedCase& c = GetParam();
  const testing::ScratchFolder folder;
  const std::string path = folder / c.file;
  switch (c.made) {
    case Made::File:
      testing::WriteBytes(path, c.bytes);
      break;
    case Made::Fifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Made::Folder:
      std::filesystem::create_directory(path);
      break;
    case Made::Nothing:
      break;
  }
  // Compares addresses: the function must return the very format object the row points to, not an
  // equal copy.
  EXPECT_EQ(&FormatOfNamedFile(path), c.format);
}

// The two samples differ in what counts here, the first line: a lone full stop marks a game,
// anything else a project.
const std::string kGame = ".\r\n1\r\n";
const std::string kProject = "1\r\nTekst\r\n";

// A known extension decides before the contents do, so "las.prj" holding a game is still a
// project. Otherwise the first line must be exactly a full stop, ended by CR, Ctrl-Z or the end of
// the file. LF alone ends nothing: ".\n1\r\n" has the first line ".\n1" and is a project. Whatever
// gives no such line, such as an empty or missing file, a FIFO or a folder, falls back to the
// project format.
INSTANTIATE_TEST_SUITE_P(
    NamedFiles, ANamedFile,
    ::testing::Values(NamedCase{"ProjectByName", "las.prj", kProject, &kProjectFormat},
                      NamedCase{"GameByName", "las.gra", kGame, &kGameFormat},
                      NamedCase{"NameInCapitals", "LAS.GRA", kGame, &kGameFormat},
                      NamedCase{"NameOverContents", "las.prj", kGame, &kProjectFormat},
                      NamedCase{"GameNamedAsGameHoldingAProject", "las.gra", kProject, &kGameFormat},
                      NamedCase{"GameWithoutItsName", "las", kGame, &kGameFormat},
                      NamedCase{"GameUnderAnotherName", "las.txt", kGame, &kGameFormat},
                      NamedCase{"FullStopEndedByALoneCR", "las", ".\r1\r", &kGameFormat},
                      NamedCase{"OnlyAFullStop", "las", ".", &kGameFormat},
                      NamedCase{"FullStopBeforeCtrlZ", "las", ".\x1A", &kGameFormat},
                      NamedCase{"FullStopAndLFIsNoLineOfItsOwn", "las", ".\n1\r\n", &kProjectFormat},
                      NamedCase{"LineBeginningWithAFullStop", "las", ".5\r\n", &kProjectFormat},
                      NamedCase{"ProjectWithoutItsName", "las", kProject, &kProjectFormat},
                      NamedCase{"EmptyFile", "las", "", &kProjectFormat},
                      NamedCase{"MissingFile", "las", "", &kProjectFormat, Made::Nothing},
                      NamedCase{"FifoWithoutAWriter", "kolejka", "", &kProjectFormat, Made::Fifo},
                      NamedCase{"Folder", "folder", "", &kProjectFormat, Made::Folder}),
    testing::RowName());

// Only the end of the last path component counts, and the dot is needed: "sav" alone fails, as
// does a folder called "gry.sav" above a plain name.
TEST(NamedFiles, ASavedStateIsKnownByItsNameInAnyCase) {
  EXPECT_TRUE(IsStateFileName("las.sav"));
  EXPECT_TRUE(IsStateFileName("/gry/LAS.SAV"));
  EXPECT_TRUE(IsStateFileName(".sav"));
  EXPECT_FALSE(IsStateFileName("las.sav.prj"));
  EXPECT_FALSE(IsStateFileName("sav"));
  EXPECT_FALSE(IsStateFileName("/gry.sav/las"));
}

}  // namespace
}  // namespace talevorn
