#include "shell/unsaved_work.h"

#include <ctime>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "backups/backups_window.h"
#include "editing/editing_document.h"
#include "editing/typed_story.h"
#include "editing/whole_story.h"
#include "files/named_file.h"
#include "keeping/kept_story_folder.h"
#include "model/story.h"
#include "shell/private_files_notice.h"
#include "shell/program_windows.h"
#include "toolkit/application.h"
#include "toolkit/messages.h"
#include "toolkit/text.h"

namespace talevorn {
namespace {

constexpr std::size_t kQuotedBytes = 60;

std::string WhenText(std::time_t written) {
  std::tm local{};
  char text[32] = "";
  if (::localtime_r(&written, &local) != nullptr) std::strftime(text, sizeof text, "%d.%m.%Y, %H:%M", &local);
  return text;
}

// The start of the text on one line, in Windows-1250 as the story holds it.
std::string Quoted(const std::string& text) {
  std::string line = text.substr(0, kQuotedBytes);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  if (text.size() > kQuotedBytes) line += '\x85';  // "…"
  return tk::Ansi("„") + line + tk::Ansi("”");
}

std::string Question(const KeptStory& kept) {
  std::string question = tk::Ansi("Znaleziono niezapisaną historię z ") + WhenText(kept.written) + ".\n";
  question += tk::Ansi("Liczba zdarzeń: ") + std::to_string(kept.events) + ".\n";
  question += kept.firstText.empty() ? tk::Ansi("Pierwsze zdarzenie nie ma tekstu.")
                                     : tk::Ansi("Pierwsze zdarzenie: ") + Quoted(kept.firstText);
  return question + tk::Ansi("\n\nCzy przywrócić tę historię?");
}

// The orphan's story played into the tables while the editor's waits
// aside, then written as its copy, so that what is asked about and what is
// restored are one file; what it holds, and whether anything is unsaved.
KeptStory Compacted(StoryJournal& orphan) {
  WholeStory editor;
  SwapWithTables(editor);
  KeptStory kept;
  try {
    kept = orphan.Replay();
    if (orphan.Unsaved()) orphan.WriteCopy(kept.fields, true);
  } catch (...) {
    ClearStory();
    SwapWithTables(editor);
    throw;
  }
  ClearStory();
  SwapWithTables(editor);
  return kept;
}

}  // namespace

UnsavedWork::UnsavedWork(ProgramWindows& windows, std::string folder)
    : windows_(windows), folder_(std::move(folder)) {
  if (folder_.empty()) return;
  windows_.OnStoryChanged = [this](StoryChange change) { Follow(change); };
  windows_.OnTyped = [this] { Typed(); };
  windows_.Document().OnStoryDelta = [this](const StoryDelta& delta) { FollowDelta(delta); };
  windows_.Document().OnReplacing = [this](const std::string& what) { Replacing(what); };
  windows_.Document().OnSaving = [this](const std::string& path) { Saving(path); };
  windows_.Document().OnReadingProject = [this](const std::string& path) { reading_ = OpenedFile::Open(path); };
  typing_.OnTimer = [this] { KeepTyping(); };
  idle_.OnTimer = [this] { KeepCopy(); };
  windows_.WireBackupsWindow([this](TForm7& backups) {
    backups.ListBackups = [this] {
      std::vector<Backup> list;
      Keeping([&] { list = TheBackups().List(); });
      return list;
    };
    backups.OnOpen = [this](const Backup& backup) {
      const std::string path = TheBackups().PathOf(backup);
      windows_.Document().OpenCopy(FormatOfNamedFile(path), path, "Otwórz kopię " + backup.name);
    };
    backups.OnPutBack = [this](const Backup& backup) {
      // Putting it back replaces a file too, which can then be put back in its turn.
      TheBackups().AddReplacedFile(backup.replacedPath);
      TheBackups().PutBack(backup);
      tk::ShowMessage(tk::Ansi("Przywrócono plik ") + tk::Ansi(backup.replacedPath) + ".");
    };
  });
}

UnsavedWork::~UnsavedWork() {
  if (folder_.empty()) return;
  windows_.OnStoryChanged = nullptr;
  windows_.OnTyped = nullptr;
  windows_.Document().OnStoryDelta = nullptr;
  windows_.Document().OnReplacing = nullptr;
  windows_.Document().OnSaving = nullptr;
  windows_.Document().OnReadingProject = nullptr;
  windows_.WireBackupsWindow([](TForm7& backups) {
    backups.ListBackups = nullptr;
    backups.OnOpen = nullptr;
    backups.OnPutBack = nullptr;
  });
}

template <typename Keep>
bool UnsavedWork::Keeping(Keep keep) {
  try {
    keep();
    failureShown_ = false;
    return true;
  } catch (const std::exception& failure) {
    // The command that changed the story goes on; the user hears of it once.
    if (!failureShown_) {
      failureShown_ = true;
      tk::ShowErrorDisplay(tk::Ansi("Niezapisanej historii nie udało się zachować w ") + folder_ + ": " +
                           failure.what());
    }
    return false;
  }
}

const PrivateFolder& UnsavedWork::Home() {
  if (!home_) home_ = PrivateFolder::Open(folder_);
  return *home_;
}

StoryJournal* UnsavedWork::Journal() {
  if (!journal_) journal_ = StoryJournal::Start(Home());
  return &*journal_;
}

Backups& UnsavedWork::TheBackups() {
  if (!backups_) backups_.emplace(Home());
  return *backups_;
}

void UnsavedWork::Replacing(const std::string& what) {
  const EditingDocument& document = windows_.Document();
  if (!document.TypedSinceStep() && !(journal_ && journal_->Unsaved())) return;
  Keeping([&] {
    const TypedStory typed(document);
    TheBackups().AddStory(document.Fields(), what);
  });
}

void UnsavedWork::Saving(const std::string& path) {
  Keeping([&] { TheBackups().AddReplacedFile(path); });
}

void UnsavedWork::FollowDelta(const StoryDelta& delta) {
  const EditingDocument& document = windows_.Document();
  typing_.Stop();
  if (delta.whole) {
    KeepWhole(delta);
    return;
  }
  Keeping([&] {
    StoryJournal& journal = *Journal();
    std::vector<EventState> states;
    for (std::int32_t e : delta.events) states.push_back({e, CellsOf(e)});
    journal.Append(document.Fields(), states);
    recordsSinceCopy_ = true;
    idle_.Start(kIdleMs);
  });
}

void UnsavedWork::KeepWhole(const StoryDelta& delta) {
  std::optional<OpenedFile> opened = std::exchange(reading_, std::nullopt);
  Keeping([&] {
    StoryJournal& journal = *Journal();
    // A story read from a file that stayed as it was is that file's bytes,
    // which are copied aside; otherwise the tables are written out.
    if (opened && !delta.project.empty() && opened->ReadAsOpened(delta.project)) {
      journal.CopyOpened(std::move(*opened));
    } else {
      journal.WriteCopy(windows_.Document().Fields(), true);
    }
    recordsSinceCopy_ = false;
  });
}

void UnsavedWork::Follow(StoryChange change) {
  EditingDocument& document = windows_.Document();
  switch (change) {
    case StoryChange::Edited:
      break;
    case StoryChange::SavedAsProject:
      Keeping([&] {
        // What follows is kept over the story as saved.
        Journal()->WriteCopy(document.Fields(), false);
        recordsSinceCopy_ = false;
      });
      break;
    case StoryChange::Emptied:
      Keeping([&] { Journal()->MarkSaved(); });
      break;
    case StoryChange::Replaced:
      // An opened project is saved work; a restored story is not.
      if (!document.ProjectPath().empty()) Keeping([&] { Journal()->MarkSaved(); });
      break;
  }
}

void UnsavedWork::Typed() {
  // Not started again by each key: the first key not yet kept sets the time.
  if (!typing_.Active()) typing_.Start(kTypingMs);
}

void UnsavedWork::KeepTyping() {
  typing_.Stop();
  const EditingDocument& document = windows_.Document();
  if (folder_.empty() || document.Playing() || !document.TypedSinceStep() || !IsStoredEvent(CurrentEvent)) return;
  Keeping([&] {
    Journal()->Append(document.Fields(), {{CurrentEvent, LenientCells(CurrentEvent, document.Page())}});
    recordsSinceCopy_ = true;
    idle_.Start(kIdleMs);
  });
}

void UnsavedWork::KeepCopy() {
  idle_.Stop();
  const EditingDocument& document = windows_.Document();
  // While a game is played the tables hold the game.
  if (!journal_ || !recordsSinceCopy_ || document.Playing()) return;
  Keeping([&] {
    const TypedStory typed(document);
    journal_->WriteCopy(document.Fields(), journal_->Unsaved());
    recordsSinceCopy_ = false;
  });
}

bool UnsavedWork::OfferRestore() {
  if (folder_.empty()) return false;
  std::optional<PrivateFolder> home = PrivateFolder::OpenExisting(folder_);
  if (!home) return false;
  bool restored = false;
  for (StoryJournal& orphan : StoryJournal::TakeOrphans(*home)) {
    if (journal_ && orphan.Name() == journal_->Name()) continue;
    const KeptStory kept = Compacted(orphan);
    if (orphan.Unsaved()) {
      if (!tk::AskQuestion(Question(kept))) {
        // Kept where it is when the backups cannot take it.
        if (Keeping([&] { TheBackups().AddOrphan(orphan, kept); })) orphan.Discard();
        continue;
      }
      windows_.Document().Restore(orphan.CopyPath());
      restored = true;
    }
    orphan.Discard();
  }
  return restored;
}

void UnsavedWork::KeepAtEnd() {
  if (folder_.empty()) return;
  EditingDocument& document = windows_.Document();
  typing_.Stop();
  idle_.Stop();
  if (!document.Playing()) {
    try {
      document.CommitPage();
    } catch (const std::exception&) {
      // A number that does not convert: what the page stored before it is kept.
    }
  }
  if (!journal_) return;
  if (!journal_->Unsaved()) {
    Keeping([&] { journal_->Discard(); });
    journal_.reset();
    return;
  }
  // While a game is played the journal holds what the editor committed.
  if (!document.Playing()) KeepCopy();
}

int RunKeepingUnsavedWork(tk::Application& application, ProgramWindows& windows, const std::string& file) {
  UnsavedWork unsaved(windows, KeptStoryFolderPath());
  // Posted before the loop runs: after the editor's first activation has
  // emptied the story. What cannot be kept is said first, in the same
  // handler, so that the question never comes up over that message.
  application.Post([&] {
    TellWhatIsNotKept(std::cerr);
    if (!unsaved.OfferRestore() && !file.empty()) windows.OpenNamedFile(file);
  });
  const int exitCode = application.Run();
  unsaved.KeepAtEnd();
  return exitCode;
}

}  // namespace talevorn
