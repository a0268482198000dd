#include <filesystem>
#include <string>

#include "editor/editor_window.h"
#include "files/story_format.h"
#include "model/story.h"
#include "model/story_backup.h"

namespace talevorn {
namespace {

void PrepareDialog(tk::FileDialog& dialog) {
  dialog.InitialDir = std::filesystem::current_path().string();
  dialog.FileName.clear();
}

}  // namespace

void TForm1::FormActivate() {
  if (FirstActivationFlag != 1) {
    CurrentEvent = 1;
    ClearStory();
  }
  FirstActivationFlag = 1;
}

void TForm1::Button1Click() {
  CheckBox1.SetChecked(false);
  Edit51.SetText("1");
  UpDown1.SetPosition(1);
  GameTitle.clear();
  GameAuthor.clear();
  Edit50.SetText("");
  Edit31.SetText("");
  EmptyPage();
  ClearStory();
  CurrentEvent = 1;
  editsUntold_ = false;
  Tell(StoryChange::Emptied);
}

void TForm1::Button2Click() {
  PrepareDialog(OpenDialog1);
  if (!OpenDialog1.Execute()) return;
  // The selected type decides the format, whatever the name's extension says.
  OpenStory(FormatOfFilterIndex(OpenDialog1.FilterIndex), OpenDialog1.FileName);
}

void TForm1::OpenStory(const StoryFormat& format, const std::string& path) {
  if (format.plays) {
    OpenToPlay(format, path);
  } else {
    OpenToEdit(format, path);
  }
}

void TForm1::OpenToEdit(const StoryFormat& format, const std::string& path) {
  // A file that fails part-way must not replace the story being edited.
  StoryBackup backup;
  ClearStory();
  format.read(path);
  backup.Keep();

  if (StateSavingFlag == kStateSavingOff) {
    CheckBox1.SetChecked(false);
  } else if (StateSavingFlag == kStateSavingOn) {
    CheckBox1.SetChecked(true);
  }
  Edit50.SetText(GameTitle);
  Edit31.SetText(GameAuthor);
  CurrentEvent = 1;
  UpDown1.SetPosition(1);
  Edit51.SetText("1");
  LoadPage();
  editsUntold_ = false;
  Tell(StoryChange::Replaced);
}

void TForm1::OpenToPlay(const StoryFormat& format, const std::string& path) {
  StashStory();
  SavedEvent = CurrentEvent;
  ClearStory();
  try {
    format.read(path);
  } catch (...) {
    // The editor stays shown, so it takes its story back at once.
    RestoreStory();
    CurrentEvent = SavedEvent;
    throw;
  }
  Hide();
  if (OnPlayGame) OnPlayGame();
}

void TForm1::Button3Click() {
  CommitPageAndTell();
  EventCount = LastUsedEvent();
  PrepareDialog(SaveDialog1);
  if (!SaveDialog1.Execute()) return;
  // The story cannot change under the modal dialog: the count taken again is the one above.
  const StoryFormat& format = FormatOfFilterIndex(SaveDialog1.FilterIndex);
  SaveStory(format, SaveDialog1.FileName, Edit50.Text(), Edit31.Text(), CheckBox1.Checked());
  // A game file cannot be opened for editing again, so only a project keeps the work.
  if (!format.plays) Tell(StoryChange::SavedAsProject);
}

void TForm1::Button4Click() {
  if (OnHelp) OnHelp();
}

void TForm1::Button5Click() { Close(); }

void TForm1::Tell(StoryChange change) {
  if (OnStoryChanged) OnStoryChanged(change);
}

}  // namespace talevorn
