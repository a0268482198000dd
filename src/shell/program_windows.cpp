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
namespace {

// The window a member holds, built (and kept in its global) at the first call.
template <typename Window, typename Build>
Window& Built(std::unique_ptr<Window>& window, Window*& global, Build build) {
  if (!window) {
    window = build();
    global = window.get();
  }
  return *window;
}

}  // namespace

ProgramWindows::ProgramWindows()
    : document_(std::make_unique<EditingDocument>()), editor_(std::make_unique<TForm1>(*document_)) {
  Form1 = editor_.get();
  EditingDocument* document = document_.get();
  TForm1* editor = editor_.get();
  editor->OnHelp = [this] { Help().Open(); };
  editor->OnPlayGame = [this] { Player().Show(); };
  // A test play starts where it tests, and its window follows the moves.
  editor->OnTestPlay = [this](std::int32_t from) {
    TForm2& player = Player();
    TForm6& testPlay = TestPlay();
    testPlay.Begin(from);
    player.OnStartPlay = [&testPlay] { testPlay.StartPlay(); };
    player.OnShown = [&testPlay] { testPlay.EventShown(); };
    player.Show();
    testPlay.PlaceBeside(player);
    testPlay.Show();
    player.BringToFront();
  };
  editor->OnOverview = [this] { Overview().Open(); };
  editor->OnHistory = [this] { History().Open(); };
  editor->OnBackups = [this] { Backups().Open(); };
  // A window built later shows the story and its steps as they are then.
  document->OnStoryChanged = [this](StoryChange change) {
    if (overview_ && change != StoryChange::SavedAsProject) overview_->StoryChanged();
    if (OnStoryChanged) OnStoryChanged(change);
  };
  document->OnTyped = [this] {
    if (overview_) overview_->PageTyped();
    if (OnTyped) OnTyped();
  };
  document->OnHistoryChanged = [this] {
    if (history_) history_->HistoryChanged();
  };
  editor->Spelling.Attach();
  editor->AfterFirstFrame([this] { BuildLater(0); });
  // Below the spelling entries, which were added first.
  editor->Memo1.AddContextMenuExtender([editor](tk::ContextMenu& menu) {
    menu.AddAction(tk::Ansi("Przegląd historii"), [editor] { editor->OnOverview(); });
  });
}

TForm2& ProgramWindows::Player() {
  return Built(player_, Form2, [this] {
    auto player = std::make_unique<TForm2>();
    player->OnEnd = [this, player = player.get()] {
      document_->PlayEnded();
      if (testPlay_) testPlay_->Hide();
      player->OnStartPlay = nullptr;
      player->OnShown = nullptr;
      editor_->Show();
    };
    return player;
  });
}

TForm3& ProgramWindows::Help() {
  return Built(help_, Form3, [] { return std::make_unique<TForm3>(); });
}

TForm4& ProgramWindows::Overview() {
  return Built(overview_, Form4, [this] {
    auto overview = std::make_unique<TForm4>(*document_);
    overview->OnHistory = [this] { History().Open(); };
    overview->OnBackups = [this] { Backups().Open(); };
    // While a game is played the tables hold the game, and the editor waits.
    overview->OnGoToEvent = [editor = editor_.get()](std::int32_t event) {
      if (!editor->Visible()) return;
      editor->GoToEvent(event);
      editor->BringToFront();
    };
    return overview;
  });
}

TForm5& ProgramWindows::History() {
  return Built(history_, Form5, [this] { return std::make_unique<TForm5>(*document_); });
}

TForm6& ProgramWindows::TestPlay() {
  return Built(testPlay_, Form6, [] { return std::make_unique<TForm6>(); });
}

TForm7& ProgramWindows::Backups() {
  return Built(backups_, Form7, [this] {
    auto backups = std::make_unique<TForm7>();
    if (wireBackups_) wireBackups_(*backups);
    return backups;
  });
}

void ProgramWindows::WireBackupsWindow(std::function<void(TForm7&)> wire) {
  wireBackups_ = std::move(wire);
  if (backups_ && wireBackups_) wireBackups_(*backups_);
}

bool ProgramWindows::BuildWindow(int step) {
  switch (step) {
    case 0: Player(); return true;
    case 1: Help(); return true;
    case 2: Overview(); return true;
    case 3: History(); return true;
    case 4: TestPlay(); return true;
    case 5: Backups(); return true;
    default: return false;
  }
}

void ProgramWindows::BuildEveryWindow() {
  int step = 0;
  while (BuildWindow(step)) ++step;
}

// A window takes a millisecond or several to build, and the dictionary a
// processor for a good part of a second: none of it keeps the editor's first
// frame waiting, and a pass of the loop between them lets what the user does
// come first. The dictionary comes last, so that on one processor it holds up
// no window either. A game started from the command line, which checks no
// spelling, reads it only when the editor comes up after the game.
void ProgramWindows::BuildLater(int step) {
  tk::Application::Instance().Post([self = std::weak_ptr<ProgramWindows*>(self_), step] {
    if (const std::shared_ptr<ProgramWindows*> windows = self.lock()) (*windows)->BuildStep(step);
  });
}

void ProgramWindows::BuildStep(int step) {
  if (BuildWindow(step)) {
    BuildLater(step + 1);
    return;
  }
  editor_->Spelling.Start(spelling::LoadInBackground(spelling::PolishDictionary(), spelling::PersonalWordListPath()));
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
