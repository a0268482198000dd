#include "shell/program_windows.h"

#include "editor/editor_window.h"
#include "files/named_file.h"
#include "help/help_window.h"
#include "overview/overview_window.h"
#include "player/player_window.h"
#include "spelling/personal_word_list.h"
#include "spelling/speller_loading.h"
#include "toolkit/application.h"
#include "toolkit/context_menu.h"
#include "toolkit/text.h"

namespace talevorn {

ProgramWindows::ProgramWindows()
    : editor_(std::make_unique<TForm1>()),
      player_(std::make_unique<TForm2>()),
      help_(std::make_unique<TForm3>()),
      overview_(std::make_unique<TForm4>()) {
  Form1 = editor_.get();
  Form2 = player_.get();
  Form3 = help_.get();
  Form4 = overview_.get();
  TForm1* editor = editor_.get();
  TForm4* overview = overview_.get();
  editor->OnHelp = [help = help_.get()] { help->Open(); };
  editor->OnPlayGame = [player = player_.get()] { player->Show(); };
  player_->OnEnd = [editor] { editor->Show(); };
  editor->OnOverview = [overview] { overview->Open(); };
  editor->OnStoryChanged = [this, overview](StoryChange change) {
    if (change != StoryChange::SavedAsProject) overview->StoryChanged();
    if (OnStoryChanged) OnStoryChanged(change);
  };
  // While a game is played the tables hold the game, and the editor waits.
  overview->OnGoToEvent = [editor](std::int32_t event) {
    if (!editor->Visible()) return;
    editor->GoToEvent(event);
    editor->BringToFront();
  };
  // The dictionary takes a processor for a good part of a second: it is read
  // once the editor's first frame is out, so the window never waits for it,
  // and a game started from the command line, which checks no spelling,
  // reads it only when the editor comes up after the game.
  editor->Spelling.Attach();
  editor->AfterFirstFrame([editor] {
    editor->Spelling.Start(spelling::LoadInBackground(spelling::PolishDictionary(), spelling::PersonalWordListPath()));
  });
  // Below the spelling entries, which were added first.
  editor->Memo1.AddContextMenuExtender([editor](tk::ContextMenu& menu) {
    menu.AddAction(tk::Ansi("Przegląd historii"), [editor] { editor->OnOverview(); });
  });
}

void ProgramWindows::OpenNamedFile(const std::string& file) { editor_->OpenStory(FormatOfNamedFile(file), file); }

void ProgramWindows::LeaveToProcessEnd() { editor_->Spelling.LeaveToProcessEnd(); }

ProgramWindows::~ProgramWindows() {
  Form4 = nullptr;
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace talevorn
