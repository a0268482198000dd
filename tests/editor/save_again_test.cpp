// Ctrl+S saves the story again into the project file it was last opened
// from or saved to, with "Zapisz"'s writer and no dialog; with no such file
// it is "Zapisz", dialog and all.

#include <filesystem>
#include <string>

#include "editor_alone.h"
#include "editor_fixture.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

class SaveAgainTest : public EditorTest {
 protected:
  // Ctrl+S in the event text, with a dialog answer queued that would write
  // elsewhere.pra if the dialog came up.
  void PressCtrlS() {
    tk::testing::AnswerNextDialog(Elsewhere(), kProject);
    PressKey(editor().Memo1, Qt::Key_S, Qt::ControlModifier);
    tk::testing::ClearDialogAnswers();
  }
  std::string Elsewhere() const { return PathOf("elsewhere.prj"); }
  static bool Holds(const std::string& path, const std::string& utf8) {
    return std::filesystem::exists(path) && ReadBytes(path).find(tk::Ansi(utf8)) != std::string::npos;
  }
};

TEST_F(SaveAgainTest, IntoTheProjectOpened) {
  WriteStory(PathOf("las.prj"), false);
  Open(PathOf("las.prj"), kProject);
  PressKey(editor().Memo1, Qt::Key_End, Qt::ControlModifier);
  Type(editor().Memo1, " i dalej");
  PressCtrlS();
  ExpectNoBox();
  EXPECT_TRUE(Holds(PathOf("las.prj"), "Początek i dalej"));
  EXPECT_FALSE(std::filesystem::exists(Elsewhere())) << "no dialog";
  EXPECT_EQ(tk::Utf8(editor().Memo1.Text()), "Początek i dalej") << "saving does not reload the page";
}

TEST_F(SaveAgainTest, IntoTheProjectLastSavedEvenAfterAGameWasSaved) {
  Type(editor().Memo1, "Zamek");
  Save(PathOf("zamek.prj"), kProject);
  Save(PathOf("zamek.gra"), kGame);
  Retype(editor().Memo1, "Zamek, drugi raz");
  PressCtrlS();
  EXPECT_TRUE(Holds(PathOf("zamek.prj"), "Zamek, drugi raz"));
  EXPECT_FALSE(std::filesystem::exists(Elsewhere()));
}

TEST_F(SaveAgainTest, WithNoProjectFileItIsZapisz) {
  WriteStory(PathOf("las.prj"), false);
  Open(PathOf("las.prj"), kProject);
  Click(editor().Button1);  // "Nowy": a story of no file
  Type(editor().Memo1, "Nowa");
  PressCtrlS();
  EXPECT_TRUE(Holds(Elsewhere(), "Nowa")) << "the dialog came up and wrote the file chosen";
  EXPECT_FALSE(Holds(PathOf("las.prj"), "Nowa"));
}

}  // namespace
}  // namespace talevorn::testing
