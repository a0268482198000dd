/*
 * Collects the editor's state for comparison: EditFields walks the option-row table to list the
 * window's fields, and SnapshotOf reads the story, then the text of each field in that same order.
 */
#include "editor_snapshot.h"

#include "editor/event_page_fields.h"

namespace talevorn::testing {

std::vector<tk::Edit*> EditFields(TForm1& editor) {
  std::vector<tk::Edit*> edits = {&editor.Edit31, &editor.Edit50, &editor.Edit51};
  for (const OptionRow& row : kOptionRows) {
    // The row holds a pointer to member, so one table serves whichever window is passed.
    edits.push_back(&(editor.*row.caption.member));
    for (const PageField& number : row.numbers) edits.push_back(&(editor.*number.member));
  }
  return edits;
}

EditorSnapshot SnapshotOf(TForm1& editor) {
  EditorSnapshot s;
  s.story = StorySnapshot::Take();
  s.fields.push_back(editor.Memo1.Text());
  for (const tk::Edit* edit : EditFields(editor)) s.fields.push_back(edit->Text());
  s.checkBox = editor.CheckBox1.Checked();
  s.upDown = editor.UpDown1.Position();
  return s;
}

}  // namespace talevorn::testing
