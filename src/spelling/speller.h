#pragma once

// Spelling over a Hunspell dictionary and the user's personal word list.
// Words come and go in Windows-1250, the fields' character set; they are
// handed to the dictionary in its own set. Each word's verdict is kept, so
// that checking a text again after a keystroke asks the dictionary only
// about the word that changed.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/recoder.h"
#include "spelling/personal_word_list.h"
#include "files/word_split.h"

class Hunspell;

namespace talevorn::spelling {

// A dictionary's two files: its affixes (.aff) and its words (.dic).
struct DictionaryFiles {
  std::string affixes;
  std::string words;
};

// Debian's Polish dictionary (hunspell-pl).
DictionaryFiles PolishDictionary();

class Speller {
 public:
  // At most this many suggestions are offered for a word.
  static constexpr std::size_t kMaxSuggestions = 8;

  // None when the dictionary's files cannot be read or its character set is
  // unknown. The personal list is read now; a list that cannot be read
  // counts as empty.
  static std::unique_ptr<Speller> Open(const DictionaryFiles& dictionary, PersonalWordList personal);
  ~Speller();
  Speller(const Speller&) = delete;
  Speller& operator=(const Speller&) = delete;

  bool Correct(std::string_view word);
  // The words of the text that are not spelled right.
  std::vector<WordSpan> Misspelled(std::string_view text);
  // Right spellings the dictionary offers for the word, best first; for a
  // capitalized word, those of its small form too, capitalized.
  std::vector<std::string> Suggestions(std::string_view word);
  // The word counts as spelled right from now on, until the program ends.
  void Accept(std::string_view word);
  // Adds the word to the personal list on the disk, for the next runs;
  // FileError when that fails.
  void SaveToPersonalList(std::string_view word);

 private:
  Speller(std::unique_ptr<Hunspell> dictionary, const std::string& encoding, PersonalWordList personal);
  // All the dictionary offers, in its order.
  std::vector<std::string> DictionarySuggestions(std::string_view word);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };

  std::unique_ptr<Hunspell> dictionary_;
  // A word that does not convert is no word of the dictionary's.
  Recoder toDictionary_;
  Recoder fromDictionary_;
  Recoder toUtf8_;
  Recoder fromUtf8_;
  PersonalWordList personal_;
  std::unordered_set<std::string, Hash, std::equal_to<>> accepted_;
  std::unordered_map<std::string, bool, Hash, std::equal_to<>> verdicts_;
};

}  // namespace talevorn::spelling
