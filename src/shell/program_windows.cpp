#include "shell/program_windows.h"

#include "backups/backups_window.h"
#include "editing/editing_document.h"
#include "editor/editor_window.h"
#include "files/named_file.h"
#include "help/help_window.h"
#include "history/history_window.h"
#include "overview/overview_window.h"
#include "player/player_window.h"
#include "spelling/personal_word_list.h"
#include "spelling/speller_loading.h"
#include "testplay/test_play_window.h"
#include "toolkit/application.h"
#include "toolkit/context_menu.h"
#include "toolkit/text.h"

namespace talevorn {

ProgramWindows::ProgramWindows()
    : document_(std::make_unique<EditingDocument>()),
      editor_(std::make_unique<TForm1>(*document_)),
      player_(std::make_unique<TForm2>()),
      help_(std::make_unique<TForm3>()),
      overview_(std::make_unique<TForm4>(*document_)),
      history_(std::make_unique<TForm5>(*document_)),
      testPlay_(std::make_unique<TForm6>()),
      backups_(std::make_unique<TForm7>()) {
  Form1 = editor_.get();
  Form2 = player_.get();
  Form3 = help_.get();
  Form4 = overview_.get();
  Form5 = history_.get();
  Form6 = testPlay_.get();
  Form7 = backups_.get();
  EditingDocument* document = document_.get();
  TForm1* editor = editor_.get();
  TForm4* overview = overview_.get();
  TForm5* history = history_.get();
  TForm2* player = player_.get();
  TForm6* testPlay = testPlay_.get();
  editor->OnHelp = [help = help_.get()] { help->Open(); };
  editor->OnPlayGame = [player] { player->Show(); };
  // A test play starts where it tests, and its window follows the moves.
  editor->OnTestPlay = [player, testPlay](std::int32_t from) {
    testPlay->Begin(from);
    player->OnStartPlay = [testPlay] { testPlay->StartPlay(); };
    player->OnShown = [testPlay] { testPlay->EventShown(); };
    player->Show();
    testPlay->PlaceBeside(*player);
    testPlay->Show();
    player->BringToFront();
  };
  player_->OnEnd = [editor, document, player, testPlay] {
    document->PlayEnded();
    testPlay->Hide();
    player->OnStartPlay = nullptr;
    player->OnShown = nullptr;
    editor->Show();
  };
  editor->OnOverview = [overview] { overview->Open(); };
  editor->OnHistory = [history] { history->Open(); };
  overview->OnHistory = [history] { history->Open(); };
  editor->OnBackups = [backups = backups_.get()] { backups->Open(); };
  overview->OnBackups = [backups = backups_.get()] { backups->Open(); };
  document->OnStoryChanged = [this, overview](StoryChange change) {
    if (change != StoryChange::SavedAsProject) overview->StoryChanged();
    if (OnStoryChanged) OnStoryChanged(change);
  };
  document->OnTyped = [this, overview] {
    overview->PageTyped();
    if (OnTyped) OnTyped();
  };
  document->OnHistoryChanged = [history] { history->HistoryChanged(); };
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

void ProgramWindows::OpenNamedFile(const std::string& file) { document_->Open(FormatOfNamedFile(file), file); }

void ProgramWindows::LeaveToProcessEnd() { editor_->Spelling.LeaveToProcessEnd(); }

ProgramWindows::~ProgramWindows() {
  Form7 = nullptr;
  Form6 = nullptr;
  Form5 = nullptr;
  Form4 = nullptr;
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace talevorn
