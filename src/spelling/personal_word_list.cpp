/*
 * Finds, reads and extends a text file of words. PersonalWordListPath picks the place from the
 * environment or the user database; with an empty path Read gives no words, while Add throws. Both
 * go through ContentOf and LinesOf, but Read turns a FileError into an empty list, whereas Add
 * lets it pass, so that a list it could not read is not replaced by one holding just the new word.
 */
#include "spelling/personal_word_list.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/file_error.h"
#include "files/os_failure.h"
#include "files/path.h"
#include "files/posix_file.h"

namespace talevorn::spelling {
namespace {

constexpr const char* kFileName = "personal-words.txt";

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
  return {};
}

// The file's bytes; empty when there is no file. Other failures throw.
std::string ContentOf(const std::string& path) {
  struct stat st {};
  // Only ENOENT counts as an empty list; after another failure Open is still tried, so that its
  // error reaches the caller.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return {};
  FileForReading file;
  file.Open(path);
  std::string content;
  char buffer[8192];
  for (std::size_t got; (got = file.Read(buffer, sizeof buffer)) > 0;) content.append(buffer, got);
  return content;
}

std::vector<std::string> LinesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\r\n\nb" gives "a" and "b": the blank line is dropped, and the last line needs no line
  // break.
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Every missing folder on the way to the file, made for the user alone.
void MakeFoldersFor(const std::string& path) {
  const std::string folder = FolderOf(path);
  // The search starts at 1 to pass over the root's slash: "/a/b" makes "/a", then, with slash at
  // npos, the whole "/a/b".
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) ThrowOsFailure(errno, part);
    if (slash == std::string::npos) return;
  }
}

}  // namespace

std::string PersonalWordListPath() {
  std::string data;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    data = xdg;
  } else if (const std::string home = HomeFolder(); !home.empty()) {
    data = home + "/.local/share";
  } else {
    return {};
  }
  return data + "/talevorn/" + kFileName;
}

std::vector<std::string> PersonalWordList::Read() const {
  if (path_.empty()) return {};
  try {
    return LinesOf(ContentOf(path_));
  } catch (const FileError&) {
    return {};
  }
}

void PersonalWordList::Add(const std::string& utf8Word) const {
  if (path_.empty()) throw FileError(kInvalidFilename);
  MakeFoldersFor(path_);
  std::string content = ContentOf(path_);
  for (const std::string& word : LinesOf(content)) {
    if (word == utf8Word) return;
  }
  // Without this, adding "pies" to a file ending in "kot" would make one word, "kotpies".
  if (!content.empty() && content.back() != '\n') content += '\n';
  content += utf8Word + '\n';
  FileBeingSaved file;
  file.Begin(path_);
  file.Write(content.data(), content.size());
  file.Finish();
}

}  // namespace talevorn::spelling
