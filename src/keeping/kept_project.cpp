/*
 * Writes the story in the global tables as a project file, with EventCount set to the last used
 * event during the write.
 */
#include "keeping/kept_project.h"

#include <cstdint>

#include "files/project_file.h"
#include "model/story.h"

namespace talevorn {
namespace {

class CountKept {
 public:
  CountKept() : count_(EventCount) {}
  ~CountKept() { EventCount = count_; }
  CountKept(const CountKept&) = delete;
  CountKept& operator=(const CountKept&) = delete;

 private:
  std::int32_t count_;
};

}  // namespace

void WriteKeptProject(const PrivateFolder& folder, const std::string& name, const StoryFields& fields) {
  // Must stand before the assignment: its destructor restores the old count even when the write
  // throws.
  const CountKept count;
  EventCount = LastUsedEvent();
  WriteProjectFile(folder.PinnedPathOf(name), fields.title, fields.author, fields.stateSaving);
  folder.OwnerOnly(name);
}

}  // namespace talevorn
