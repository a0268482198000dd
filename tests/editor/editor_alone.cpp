/*
 * Builds one editor with its two neighbour forms on first use and hands that same set to later
 * callers, with the windows hidden and the play ended when a test asks for the editor.
 */
#include "editor_alone.h"

#include <gtest/gtest.h>

#include <memory>

#include "editor_fixture.h"

namespace talevorn::testing {
namespace {

// Destroys the windows when the tests end, before the application object.
class WindowsEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { windows.reset(); }
  std::unique_ptr<EditorAlone> windows;
};

}  // namespace

EditorAlone::EditorAlone() {
  Form1 = &editor;
  editor.OnHelp = [this] { help.Show(); };
  editor.OnPlayGame = [this] { player.Show(); };
}

EditorAlone& Alone() {
  // The pointer is only borrowed: googletest owns a registered environment and deletes it itself.
  static auto* const environment =
      static_cast<WindowsEnvironment*>(::testing::AddGlobalTestEnvironment(new WindowsEnvironment));
  if (!environment->windows) environment->windows = std::make_unique<EditorAlone>();
  return *environment->windows;
}

TForm1& EditorAmongHiddenWindows() {
  EditorAlone& alone = Alone();
  alone.editor.Hide();
  alone.player.Hide();
  alone.help.Hide();
  alone.document.PlayEnded();
  return alone.editor;
}

}  // namespace talevorn::testing
