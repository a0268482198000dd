#pragma once

#include <gtest/gtest.h>

#include <Qt>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bytes.h"
#include "editor/editor_window.h"
#include "editor_snapshot.h"
#include "model/story.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "toolkit/controls.h"
#include "toolkit/testing/dialog_seam.h"
#include "user_driver.h"

namespace talevorn::testing {

using tk_test::Click;
using tk_test::Paste;
using tk_test::PressKey;
using tk_test::Retype;
using tk_test::Type;

// Defined by each test program: the windows the editor is tested among,
// made at the first call and all hidden at every call.
TForm1& EditorAmongHiddenWindows();

class EditorTest : public ::testing::Test {
 public:
  static TForm1& editor() { return *editor_; }

  static void ClickUp() { tk_test::ClickUpArrow(editor().UpDown1); }
  static void ClickDown() { tk_test::ClickDownArrow(editor().UpDown1); }
  // Moves the page to event e by typing its number and Enter.
  static void GoTo(std::int32_t e);
  // The field with this designer name.
  static tk::Edit& Field(const std::string& designerName);
  // Memo1 or a field, by designer name, and its text.
  static tk::Control& Control(const std::string& designerName);
  static std::string TextOf(const std::string& designerName);

  // The error display's one box since the last call; fails the test when
  // there was none or more than one.
  static std::string ShownError();
  static void ExpectNoBox();

  static EditorSnapshot Snapshot() { return SnapshotOf(editor()); }
  // The story tables, CurrentEvent and the window's fields are as in `before`.
  static void ExpectSamePageAndStory(const EditorSnapshot& before);
  // ... and EventCount, GameTitle, GameAuthor and StateSavingFlag too.
  static void ExpectSameEditor(const EditorSnapshot& before);

  // A file name in the test's own folder, which is also the working directory.
  std::string PathOf(const std::string& name) const { return folder_ / name; }
  const std::string& folder() const { return folder_.path(); }

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  static inline TForm1* editor_ = nullptr;
  ScratchFolder folder_;
  std::string previousDirectory_;
};

// Writes a story of two events as a project or a game file, leaving the tables empty again.
// Event 1: "Początek" with option 1 "Dalej" -> 2; event 2: "Koniec"; title "Las", author "Autor lasu".
void WriteStory(const std::string& path, bool gameFile, bool stateSaving = false);

// The designer names of the page's number fields in field order.
std::vector<std::string> NumberFieldNames();

// "Otwórz" and "Zapisz" with the dialog answered: this path, this file type.
inline constexpr int kProject = 1;
inline constexpr int kGame = 2;
void Open(const std::string& path, int type);
void Save(const std::string& path, int type);

// An editor at event 3 with a story, its own title, author and check box, and
// an edit on the page not yet committed.
void PrepareEditorWithWork();
// The next move commits that edit, into the story the editor had.
void ExpectTheWorkIsCommittedByTheNextMove();

// A file that a command must refuse.
struct BadFile {
  const char* name;
  const char* file;
  std::optional<std::string> bytes;  // none: no such file; "/": a folder
  const char* message;               // as the error display shows it (Windows-1250)
};
// "Za dużo zdarzeń w pliku: 10001 (najwyżej 10000)" as the error display shows
// it: ")" comes before "." and gets none.
inline constexpr const char* kTooManyEvents =
    "Za du\xBFo zdarze\xF1 w pliku: 10001 (najwy\xBF"
    "ej 10000)";
void PrintTo(const BadFile& c, std::ostream* os);
// An event of a project file: its text, then eight empty options.
std::string ProjectEvent(const std::string& text);

}  // namespace talevorn::testing
