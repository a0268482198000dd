#pragma once

// The words a user added to the dictionary: a file of one word a line in
// UTF-8, kept for every story and every run.

#include <cstdint>
#include <string>
#include <vector>

namespace talevorn::spelling {

// The largest list that is read: 4 MiB, about 350,000 words, more than the
// Polish dictionary's own 308,000 entries. A list a user builds word by
// word holds some thousands. Hunspell's tables grow
// worse than in proportion to the words added: such a list takes about a
// second and some 20 MiB to load in the background, 16 MiB seven seconds
// and 200 MiB.
inline constexpr std::uint64_t kMaxPersonalWordListBytes = std::uint64_t{4} << 20;

// $XDG_DATA_HOME/talevorn/personal-words.txt, or under ~/.local/share when
// XDG_DATA_HOME is unset, empty or not an absolute path; empty when not even
// a home folder is known. The folder is one of the program's private folders.
std::string PersonalWordListPath();
// Why the list is not used, in Windows-1250 and naming the folder or file,
// to be said once at start-up: no folder known, the folder or the file
// refused, the file larger than kMaxPersonalWordListBytes. "" otherwise.
std::string PersonalWordListProblem();

class PersonalWordList {
 public:
  explicit PersonalWordList(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // The words in the file; none when it is missing, cannot be read, is
  // larger than kMaxPersonalWordListBytes or is not the program's own.
  std::vector<std::string> Read() const;
  // Adds the word to the file, unless it holds it already: the file as it
  // is now (another run of the program may have added words since) with the
  // word after it, written to a temporary file and renamed over the list,
  // the folders made first. Throws FileError when that fails, or when the
  // list would grow beyond kMaxPersonalWordListBytes; the list is then as
  // it was.
  void Add(const std::string& utf8Word) const;

 private:
  std::string path_;
};

}  // namespace talevorn::spelling
