#pragma once

// The backups in the private state folder's backups/: every file a save
// replaced, byte for byte as it was, and every story that "Nowy",
// "Otwórz" or "Nie" at the restore question left unsaved, as a project
// file. Each is two files, <id>.story (the bytes) and <id>.info (what the
// window lists); ids begin with the time, so their order is the backups'.
// The newest kBackupCount are kept while together they hold at most
// kBackupBytes; the oldest go first.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "editing/story_fields.h"
#include "files/private_folder.h"

namespace talevorn {

class StoryJournal;
struct KeptStory;

inline constexpr std::size_t kBackupCount = 50;
inline constexpr std::uint64_t kBackupBytes = std::uint64_t{500} << 20;

struct Backup {
  std::string id;
  std::time_t time = 0;
  // The file a save replaced, to be put back there; "" for an unsaved story.
  std::string replacedPath;
  std::string name;  // the file's name, or what left the story unsaved ("Nowy", ...)
  bool project = true;  // a project file, else a game file
  std::string title;    // Windows-1250, as the story holds it
  std::int32_t events = 0;
  std::string firstText;
  std::uint64_t bytes = 0;
};

class Backups {
 public:
  // home/backups, made when missing; refused as PrivateFolder refuses.
  // Tests give smaller bounds.
  explicit Backups(const PrivateFolder& home, std::size_t count = kBackupCount, std::uint64_t bytes = kBackupBytes);

  // The story in the tables, with the fields, as a project file; `left`
  // says what left it unsaved.
  void AddStory(const StoryFields& fields, const std::string& left);
  // The file at path as it is, before a save replaces it; nothing when
  // there is no regular file there.
  void AddReplacedFile(const std::string& path);
  // The orphan's copy, compacted (kept is what it holds), moved in.
  void AddOrphan(StoryJournal& orphan, const KeptStory& kept);

  // Newest first.
  std::vector<Backup> List() const;
  // A path that reaches the backup's bytes through the folder, for the readers.
  std::string PathOf(const Backup& backup) const;
  // The replaced file given its bytes back, as a save writes them.
  void PutBack(const Backup& backup) const;

 private:
  void Added(Backup backup);
  void KeepWithinBounds() const;

  PrivateFolder folder_;
  std::size_t count_;
  std::uint64_t bytes_;
};

}  // namespace talevorn
