#pragma once

// The words a user added to the dictionary: a file of one word a line in
// UTF-8, kept for every story and every run.

#include <string>
#include <vector>

namespace talevorn::spelling {

// $XDG_DATA_HOME/talevorn/personal-words.txt, or under ~/.local/share when
// XDG_DATA_HOME is unset, empty or not an absolute path; empty when not even
// a home folder is known.
std::string PersonalWordListPath();

class PersonalWordList {
 public:
  explicit PersonalWordList(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  // The words in the file; none when it is missing or cannot be read.
  std::vector<std::string> Read() const;
  // Adds the word to the file, unless it holds it already: the file as it
  // is now (another run of the program may have added words since) with the
  // word after it, written to a temporary file and renamed over the list,
  // the folders made first. Throws FileError when that fails; the list is
  // then as it was.
  void Add(const std::string& utf8Word) const;

 private:
  std::string path_;
};

}  // namespace talevorn::spelling
