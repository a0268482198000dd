/*
 * Treats the word list as one whole file: it is read in full, walked line by line, and written
 * anew when a word is added. Reading at start-up turns every FileError into an empty list, and
 * PersonalWordListProblem words the reasons it can find for the user. Add lets its errors through,
 * since the caller has to know that the word was not kept.
 */
#include "spelling/personal_word_list.h"

#include <string_view>

#include "files/file_error.h"
#include "files/path.h"
#include "files/private_folder.h"

namespace talevorn::spelling {
namespace {

constexpr const char* kFileName = "personal-words.txt";

std::string NameOf(const std::string& path) { return std::string(FileNameOf(path)); }

// The file's bytes; empty when there is no file. Other failures throw.
std::string ContentOf(const std::string& path) {
  const std::optional<PrivateFolder> folder = PrivateFolder::OpenExisting(FolderOf(path));
  if (!folder) return {};
  return folder->Read(NameOf(path), kMaxPersonalWordListBytes).value_or("");
}

// Calls take(line) for every line that is not empty, without its CR.
template <typename Take>
void ForEachLine(std::string_view content, Take take) {
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    // The last line may lack its line feed. Then end is npos, and end + 1 would wrap to 0, remove
    // nothing and loop for ever.
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) take(line);
  }
}

}  // namespace

std::string PersonalWordListPath() {
  const std::string folder = PrivateFolderPath(PrivateHome::Data);
  return folder.empty() ? "" : folder + "/" + kFileName;
}

std::string PersonalWordListProblem() {
  std::string problem = PrivateFolderProblem(PrivateHome::Data);
  if (problem.empty()) {
    const std::string path = PersonalWordListPath();
    try {
      const std::optional<PrivateFolder> folder = PrivateFolder::OpenExisting(FolderOf(path));
      const std::optional<struct stat> status = folder ? folder->StatusOf(NameOf(path)) : std::nullopt;
      if (status && static_cast<std::uint64_t>(status->st_size) > kMaxPersonalWordListBytes) {
        // The exception is built only for its text, so the message matches the one Add throws.
        problem = PrivateFileTooLarge(path, kMaxPersonalWordListBytes).what();
      }
    } catch (const PrivateFileRefused& refused) {
      problem = refused.what();
    } catch (const FileError&) {
      // A file that cannot be looked at says so when a word is added.
    }
  }
  // The literal is split after \xEA because the "d" that follows is a hex digit and would be read
  // as part of the escape.
  return problem.empty() ? "" : "S\xB3owa dodane do s\xB3ownika nie b\xEA" "d\xB9 pami\xEAtane: " + problem + ".";
}

std::vector<std::string> PersonalWordList::Read() const {
  if (path_.empty()) return {};
  std::string content;
  try {
    content = ContentOf(path_);
  } catch (const FileError&) {
    return {};
  }
  std::vector<std::string> lines;
  ForEachLine(content, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void PersonalWordList::Add(const std::string& utf8Word) const {
  if (path_.empty()) throw FileError(kInvalidFilename);
  const PrivateFolder folder = PrivateFolder::Open(FolderOf(path_));
  // A read that fails must throw here, not count as empty as in Read: Replace would then overwrite
  // the whole list with the one new word.
  std::string content = folder.Read(NameOf(path_), kMaxPersonalWordListBytes).value_or("");
  bool known = false;
  ForEachLine(content, [&](std::string_view line) { known = known || line == utf8Word; });
  if (known) return;
  // Without this, adding "pies" to a file ending in "kot" would make the single word "kotpies".
  if (!content.empty() && content.back() != '\n') content += '\n';
  content += utf8Word + '\n';
  // Checked before Replace, so the old file stays. "żółw" takes 8 bytes with its line feed and
  // still fits a list of 4194296 bytes.
  if (content.size() > kMaxPersonalWordListBytes) throw PrivateFileTooLarge(path_, kMaxPersonalWordListBytes);
  folder.Replace(NameOf(path_), content);
}

}  // namespace talevorn::spelling
