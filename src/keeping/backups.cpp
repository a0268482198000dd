/*
 * Keeps copies of stories in one folder, each as a file of bytes and a small text file describing
 * it. The three Add methods make an id, put the bytes in place and hand a filled Backup to Added,
 * which writes the description and then prunes. List reads the descriptions back, and pruning
 * works from that same list. AddReplacedFile borrows the global story tables to look into the
 * copied file, so nothing else may use them meanwhile.
 */
#include "keeping/backups.h"

#include <sys/stat.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <utility>

#include "editing/whole_story.h"
#include "files/file_error.h"
#include "files/named_file.h"
#include "files/path.h"
#include "files/posix_file.h"
#include "files/size_limit.h"
#include "files/story_format.h"
#include "keeping/kept_project.h"
#include "keeping/story_journal.h"
#include "model/story.h"

namespace talevorn {
namespace {

constexpr const char* kFolder = "backups";
constexpr const char* kStory = ".story";
constexpr const char* kInfo = ".info";
constexpr std::uint64_t kLargestInfo = 64 << 10;
constexpr std::size_t kFirstTextBytes = 200;

// The time to the nanosecond, so that the names' order is the backups' own.
std::string NewId() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm utc{};
  ::gmtime_r(&now.tv_sec, &utc);
  char id[64];
  std::random_device random;
  // Zero padding makes text order equal time order: 42 nanoseconds are written 000000042, before
  // 000000100. The time is UTC, so a change to or from summer time does not reorder the names, and
  // the random part tells apart ids made in the same nanosecond.
  std::snprintf(id, sizeof id, "%04d%02d%02dT%02d%02d%02d.%09ld-%08x", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long>(now.tv_nsec), random());
  return id;
}

// One line of the info file: no line ends inside it.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// One "key value" line for each field. InfoOf splits at the first space, so a value may hold
// spaces but no line end. The first text is cut to 200 bytes here.
std::string InfoText(const Backup& backup) {
  std::ostringstream out;
  out << "time " << backup.time << "\nreplaced " << OneLine(backup.replacedPath) << "\nname " << OneLine(backup.name)
      << "\nproject " << (backup.project ? 1 : 0) << "\ntitle " << OneLine(backup.title) << "\nevents "
      << backup.events << "\nfirst " << OneLine(backup.firstText.substr(0, kFirstTextBytes)) << "\nbytes "
      << backup.bytes << "\n";
  return out.str();
}

// Unknown keys are passed over and missing ones leave the field's default, so an empty text gives
// a Backup with its id alone.
Backup InfoOf(const std::string& id, const std::string& text) {
  Backup backup;
  backup.id = id;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    const std::string key = line.substr(0, space);
    const std::string value = line.substr(space + 1);
    if (key == "time") backup.time = static_cast<std::time_t>(std::atoll(value.c_str()));
    if (key == "replaced") backup.replacedPath = value;
    if (key == "name") backup.name = value;
    if (key == "project") backup.project = value == "1";
    if (key == "title") backup.title = value;
    if (key == "events") backup.events = std::atoi(value.c_str());
    if (key == "first") backup.firstText = value;
    if (key == "bytes") backup.bytes = std::strtoull(value.c_str(), nullptr, 10);
  }
  return backup;
}

// What the story in the tables holds, for the list.
void DescribeTables(Backup& backup) {
  backup.title = GameTitle;
  backup.events = LastUsedEvent();
  backup.firstText = EventTexts(1, 0);
}

// Runs read with the tables free for it and the story in them put back after.
template <typename Read>
void WithTablesAside(Read read) {
  WholeStory aside;
  SwapWithTables(aside);
  // The swap has put the empty story of `aside` in the tables for the read to fill. Catching its
  // failure here lets the steps below run, which clear a half-read story and bring the user's own
  // back.
  try {
    read();
  } catch (const std::exception&) {
    // A file its reader refuses is kept all the same; the list says less of it.
  }
  ClearStory();
  SwapWithTables(aside);
}

std::string FileBytes(const std::string& path) {
  FileForReading file;
  file.Open(path);
  std::string bytes;
  char piece[1 << 16];
  while (const std::size_t n = file.Read(piece, sizeof piece)) bytes.append(piece, n);
  return bytes;
}

}  // namespace

Backups::Backups(const PrivateFolder& home, std::size_t count, std::uint64_t bytes)
    : folder_(home.Subfolder(kFolder)), count_(count), bytes_(bytes) {}

// Runs after the bytes are in place: List wants both files, so a crash before this point leaves no
// entry without its story.
void Backups::Added(Backup backup) {
  folder_.Replace(backup.id + kInfo, InfoText(backup));
  KeepWithinBounds();
}

void Backups::AddStory(const StoryFields& fields, const std::string& left) {
  Backup backup;
  backup.id = NewId();
  backup.time = std::time(nullptr);
  backup.name = left;
  WriteKeptProject(folder_, backup.id + kStory, fields);
  DescribeTables(backup);
  // The file was written with the title from the fields, so the list shows that one and not the
  // GameTitle that DescribeTables took.
  backup.title = fields.title;
  backup.bytes = static_cast<std::uint64_t>(folder_.StatusOf(backup.id + kStory)->st_size);
  Added(std::move(backup));
}

void Backups::AddReplacedFile(const std::string& path) {
  // stat follows symbolic links, so a link to a regular file is backed up with the bytes of its
  // target.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  Backup backup;
  backup.id = NewId();
  backup.time = std::time(nullptr);
  backup.replacedPath = path;
  backup.name = std::string(FileNameOf(path));
  const std::string bytes = FileBytes(path);
  folder_.Replace(backup.id + kStory, bytes);
  backup.bytes = bytes.size();
  // The format is judged and read from the copy, not from path. When the read fails, title, events
  // and first text keep their defaults, while size and kind are already set.
  const StoryFormat& format = FormatOfNamedFile(folder_.PinnedPathOf(backup.id + kStory));
  backup.project = !format.plays;
  WithTablesAside([&] {
    format.read(folder_.PinnedPathOf(backup.id + kStory));
    DescribeTables(backup);
  });
  Added(std::move(backup));
}

// The time shown is when the orphan was written, but the id is made now, so the backup sorts by
// when it was moved in. Its description comes from `kept`, and the tables are not touched.
void Backups::AddOrphan(StoryJournal& orphan, const KeptStory& kept) {
  Backup backup;
  backup.id = NewId();
  backup.time = kept.written;
  backup.name = "Nie";
  backup.title = kept.fields.title;
  backup.events = kept.events;
  backup.firstText = kept.firstText;
  orphan.MoveCopy(folder_, backup.id + kStory);
  backup.bytes = static_cast<std::uint64_t>(folder_.StatusOf(backup.id + kStory)->st_size);
  Added(std::move(backup));
}

std::vector<Backup> Backups::List() const {
  std::vector<Backup> backups;
  for (const std::string& name : folder_.List()) {
    const std::size_t at = name.size() - std::string(kInfo).size();
    // For a name shorter than the suffix `at` has wrapped round, so the size test must come before
    // compare uses it.
    if (name.size() <= std::string(kInfo).size() || name.compare(at, std::string::npos, kInfo) != 0) continue;
    const std::string id = name.substr(0, at);
    try {
      if (!folder_.StatusOf(id + kStory)) continue;
      backups.push_back(InfoOf(id, folder_.Read(name, kLargestInfo).value_or("")));
    } catch (const FileError&) {
      // Not the program's own: not listed.
    }
  }
  // Gives newest first provided the folder lists its names in ascending order.
  std::reverse(backups.begin(), backups.end());
  return backups;
}

std::string Backups::PathOf(const Backup& backup) const { return folder_.PinnedPathOf(backup.id + kStory); }

// The backup must have a replacedPath. Its bytes are read whole before the save begins, so a
// missing backup throws with the target untouched.
void Backups::PutBack(const Backup& backup) const {
  const std::optional<std::string> bytes = folder_.Read(backup.id + kStory, kMaxStoryFileBytes);
  if (!bytes) throw FileError(kFileNotFound);
  FileBeingSaved file;
  file.Begin(backup.replacedPath);
  file.Write(bytes->data(), bytes->size());
  file.Finish();
}

void Backups::KeepWithinBounds() const {
  const std::vector<Backup> backups = List();
  std::uint64_t bytes = 0;
  for (std::size_t i = 0; i < backups.size(); ++i) {
    // Removed backups count towards the total too, so once it passes the bound everything older
    // goes. With a bound of 500 and sizes 300, 250 and 10, the totals are 300, 550 and 560: the
    // second and the third are both removed.
    bytes += backups[i].bytes;
    // The newest stays whatever its size: it is the one just made.
    if (i == 0 || (i < count_ && bytes <= bytes_)) continue;
    // The description goes first, so a backup half removed is no longer listed.
    folder_.Remove(backups[i].id + kInfo);
    folder_.Remove(backups[i].id + kStory);
  }
  folder_.Sync();
}

}  // namespace talevorn
