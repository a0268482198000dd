#pragma once

// Everything the editor's commands can change, taken at one moment: the
// story in memory and every field of the editor window, so that a test can
// show that a failed command left it all as it was.

#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "story_snapshot.h"

namespace talevorn::testing {

struct EditorSnapshot {
  StorySnapshot story;
  std::vector<std::string> fields;  // Memo1, then EditFields' order
  bool checkBox = false;
  int upDown = 0;

  bool operator==(const EditorSnapshot&) const = default;
};

EditorSnapshot SnapshotOf(TForm1& editor);

// The window's single-line fields: Edit31, Edit50, Edit51, then each option
// row's caption and five numbers.
std::vector<tk::Edit*> EditFields(TForm1& editor);

}  // namespace talevorn::testing
