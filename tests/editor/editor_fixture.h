#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <Qt>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "model/story.h"
#include "toolkit/controls.h"
#include "toolkit/testing/dialog_seam.h"

namespace talevorn::testing {

// Everything the editor's commands can change, taken at one moment, so a
// test can show that a failed command left it all as it was.
struct EditorSnapshot {
  std::vector<std::string> texts;     // events 1..10000, slots 0..8
  std::vector<std::int32_t> numbers;  // events 1..10000, slots 0..8, fields 1..5
  std::int32_t currentEvent = 0;
  std::int32_t eventCount = 0;
  std::string gameTitle, gameAuthor, stateSavingFlag;
  std::vector<std::string> fields;  // every field of the window, by designer name
  bool checkBox = false;
  int upDown = 0;

  bool operator==(const EditorSnapshot&) const = default;
};

// Defined by each test program: the windows the editor is tested among,
// made at the first call and all hidden at every call.
TForm1& EditorAmongHiddenWindows();

class EditorTest : public ::testing::Test {
 public:
  static TForm1& editor() { return *editor_; }

  // Typed one character at a time, as the keyboard sends it (UTF-8 in).
  static void Type(tk::Control& field, const std::string& utf8);
  // Selects all of the field's text and types over it.
  static void Retype(tk::Control& field, const std::string& utf8);
  static void PressKey(tk::Control& control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  static void PasteInto(tk::Control& field, const QString& text);
  // A click on the real button or check box.
  static void Click(tk::Control& button);
  static void ClickUp();
  static void ClickDown();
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

  static EditorSnapshot Snapshot();
  // The story tables, CurrentEvent and the window's fields are as in `before`.
  static void ExpectSamePageAndStory(const EditorSnapshot& before);
  // ... and EventCount, GameTitle, GameAuthor and StateSavingFlag too.
  static void ExpectSameEditor(const EditorSnapshot& before);

  // A file name in the test's own folder, which is also the working directory.
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  const std::filesystem::path& folder() const { return folder_; }

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  static inline TForm1* editor_ = nullptr;
  std::filesystem::path folder_;
  std::filesystem::path previousDirectory_;
};

// Writes a story of two events as a project or a game file, leaving the tables empty again.
// Event 1: "Początek" with option 1 "Dalej" -> 2; event 2: "Koniec"; title "Las", author "Autor lasu".
void WriteStory(const std::string& path, bool gameFile, bool stateSaving = false);
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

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
  std::optional<std::string> bytes;  // none: no such file; "/": a folder
  const char* message;               // as the error display shows it (Windows-1250)
};
void PrintTo(const BadFile& c, std::ostream* os);
// An event of a project file: its text, then eight empty options.
std::string ProjectEvent(const std::string& text);

}  // namespace talevorn::testing
