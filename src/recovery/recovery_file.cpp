#include "recovery/recovery_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>

#include "files/os_failure.h"
#include "files/path.h"
#include "files/project_file.h"
#include "files/story_file.h"
#include "model/story.h"

namespace talevorn {
namespace {

constexpr const char* kFileName = "recovery.prj";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Every missing folder of the path made for the user alone, as the XDG base
// folders are.
void MakeFolders(const std::string& folder) {
  struct stat info {};
  if (folder.empty() || ::stat(folder.c_str(), &info) == 0) return;
  MakeFolders(FolderOf(folder));
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ThrowOsFailure(errno, folder);
}

// EventCount belongs to the files the user opens and saves; the kept copy
// must not change it.
class CountKept {
 public:
  CountKept() : count_(EventCount) {}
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
    if (ReadNumberLine() >= 1) text = ReadTextLine();
    CloseStoryFile();
    return text;
  } catch (const std::exception&) {
    // Opening it again, as a restore would, shows what is wrong with it.
    return "";
  }
}

}  // namespace

std::string RecoveryFilePath() {
  // Only an absolute path counts, as the XDG base folders have it.
  std::string state = Variable("XDG_STATE_HOME");
  if (state.empty() || state.front() != '/') {
    const std::string home = Variable("HOME");
    if (home.empty() || home.front() != '/') return "";
    state = home + "/.local/state";
  }
  return state + "/talevorn/" + kFileName;
}

void WriteRecoveryFile(const std::string& path, const std::string& title, const std::string& author,
                       bool stateSaving) {
  MakeFolders(FolderOf(path));
  const CountKept count;
  EventCount = LastUsedEvent();
  WriteProjectFile(path, title, author, stateSaving);
}

void RemoveRecoveryFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowOsFailure(errno, path);
}

std::optional<KeptStory> FindRecoveryFile(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return KeptStory{info.st_mtime, FirstText(path)};
}

}  // namespace talevorn
