/*
 * Keeps one story as a project file in a private folder. Writing, finding, opening and removing
 * each open the folder part of the path as a PrivateFolder and reach the file through that.
 * Writing uses Open, the others OpenExisting, where no folder means no file: nothing to remove or
 * offer, but an error for a caller who wants to open it.
 */
#include "recovery/recovery_file.h"

#include <exception>

#include "files/path.h"
#include "files/private_folder.h"
#include "files/project_file.h"
#include "files/story_file.h"
#include "model/story.h"

namespace talevorn {
namespace {

constexpr const char* kFileName = "recovery.prj";

// EventCount belongs to the files the user opens and saves; the kept copy
// must not change it.
class CountKept {
 public:
  CountKept() : count_(EventCount) {}
  // Runs on an exception too, so a failed write also leaves EventCount as it was.
  ~CountKept() { EventCount = count_; }
  CountKept(const CountKept&) = delete;
  CountKept& operator=(const CountKept&) = delete;

 private:
  std::int32_t count_;
};

std::string FirstText(const std::string& path) {
  try {
    StoryFileGuard guard;
    OpenForReading(path);
    std::string text;
    // A count below 1 means there is no first event whose text could be read.
    if (ReadNumberLine() >= 1) text = ReadTextLine();
    CloseStoryFile();
    return text;
  } catch (const std::exception&) {
    // Opening it again, as a restore would, shows what is wrong with it.
    return "";
  }
}

std::string NameOf(const std::string& path) { return std::string(FileNameOf(path)); }

}  // namespace

std::string RecoveryFilePath() {
  if (!PrivateFolderProblem(PrivateHome::State).empty()) return "";
  return PrivateFolderPath(PrivateHome::State) + "/" + kFileName;
}

std::string RecoveryFolderProblem() {
  const std::string problem = PrivateFolderProblem(PrivateHome::State);
  // The literal is split after \xEA because the d and e that follow are hex digits and would be
  // read as part of the escape.
  return problem.empty() ? "" : "Niezapisana praca nie b\xEA" "dzie zachowywana: " + problem + ".";
}

void WriteRecoveryFile(const std::string& path, const std::string& title, const std::string& author,
                       bool stateSaving) {
  const PrivateFolder folder = PrivateFolder::Open(FolderOf(path));
  const CountKept count;
  // Must come after CountKept has taken the old value, or the destructor would put back this one.
  EventCount = LastUsedEvent();
  WriteProjectFile(folder.PinnedPathOf(NameOf(path)), title, author, stateSaving);
}

void RemoveRecoveryFile(const std::string& path) {
  if (const std::optional<PrivateFolder> folder = PrivateFolder::OpenExisting(FolderOf(path))) {
    folder->Remove(NameOf(path));
    folder->Sync();
  }
}

void OpenRecoveryFile(const std::string& path, const std::function<void(const std::string& reachable)>& open) {
  const std::optional<PrivateFolder> folder = PrivateFolder::OpenExisting(FolderOf(path));
  if (!folder) throw FileError(kFileNotFound);
  open(folder->PinnedPathOf(NameOf(path)));
}

std::optional<KeptStory> FindRecoveryFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  try {
    const std::optional<PrivateFolder> folder = PrivateFolder::OpenExisting(FolderOf(path));
    if (!folder) return std::nullopt;
    const std::optional<struct stat> status = folder->StatusOf(NameOf(path));
    if (!status) return std::nullopt;
    // FirstText turns its own failures into "", so a damaged file is still reported, with its time
    // and no text.
    return KeptStory{status->st_mtime, FirstText(folder->PinnedPathOf(NameOf(path)))};
  } catch (const FileError&) {
    // Not the program's own, or not to be looked at: nothing is offered.
    return std::nullopt;
  }
}

}  // namespace talevorn
