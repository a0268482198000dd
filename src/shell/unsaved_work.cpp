#include "shell/unsaved_work.h"

#include <ctime>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "editing/editing_document.h"
#include "files/story_format.h"
#include "recovery/recovery_file.h"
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
  question += kept.firstText.empty() ? tk::Ansi("Pierwsze zdarzenie nie ma tekstu.")
                                     : tk::Ansi("Pierwsze zdarzenie: ") + Quoted(kept.firstText);
  return question + tk::Ansi("\n\nCzy przywrócić tę historię?");
}

}  // namespace

UnsavedWork::UnsavedWork(ProgramWindows& windows, std::string path) : windows_(windows), path_(std::move(path)) {
  if (path_.empty()) return;
  windows_.OnStoryChanged = [this](StoryChange change) { Follow(change); };
}

UnsavedWork::~UnsavedWork() {
  if (!path_.empty()) windows_.OnStoryChanged = nullptr;
}

bool UnsavedWork::OfferRestore() {
  const std::optional<KeptStory> kept = FindRecoveryFile(path_);
  if (!kept || !tk::AskQuestion(Question(*kept))) return false;
  OpenRecoveryFile(path_, [this](const std::string& file) { windows_.Document().Restore(file); });
  return true;
}

void UnsavedWork::KeepAtEnd() {
  // While a game is played the tables hold the game; what the editor
  // committed before it was kept then.
  EditingDocument& document = windows_.Document();
  if (path_.empty() || document.Playing()) return;
  bool pageFailed = false;
  try {
    document.CommitPage();
  } catch (const std::exception&) {
    // A number that does not convert: what the page stored before it is kept.
    pageFailed = true;
  }
  if (pageFailed || document.Fields() != kept_) Keep();
}

void UnsavedWork::Follow(StoryChange change) {
  switch (change) {
    case StoryChange::Edited:
      Keep();
      break;
    case StoryChange::SavedAsProject:
    case StoryChange::Emptied:
      Remove();
      break;
    case StoryChange::Replaced:
      // An opened project is saved work; a restored story stays kept.
      kept_ = windows_.Document().Fields();
      break;
  }
}

void UnsavedWork::Keep() {
  try {
    const StoryFields& fields = windows_.Document().Fields();
    WriteRecoveryFile(path_, fields.title, fields.author, fields.stateSaving);
    kept_ = fields;
    failureShown_ = false;
  } catch (const std::exception& failure) {
    Failed(failure.what());
  }
}

void UnsavedWork::Remove() {
  try {
    RemoveRecoveryFile(path_);
    kept_ = windows_.Document().Fields();
  } catch (const std::exception& failure) {
    Failed(failure.what());
  }
}

void UnsavedWork::Failed(const char* what) {
  // The command that changed the story goes on; the user hears of it once.
  if (failureShown_) return;
  failureShown_ = true;
  tk::ShowErrorDisplay(tk::Ansi("Niezapisanej historii nie udało się zachować w ") + path_ + ": " + what);
}

int RunKeepingUnsavedWork(tk::Application& application, ProgramWindows& windows, const std::string& file) {
  UnsavedWork unsaved(windows, RecoveryFilePath());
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
