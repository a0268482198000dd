#include "spelling/speller.h"

#include <hunspell.hxx>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "files/windows_1250.h"
#include "spelling/letter_case.h"

namespace talevorn::spelling {
namespace {

// Verdicts kept before the store starts afresh: far more distinct words
// than a story of ten thousand long events holds.
constexpr std::size_t kMaxVerdicts = 500000;
// A longer "word" is no word: it is not checked, and it is not marked.
constexpr std::size_t kMaxWordLength = 100;

bool Readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

}  // namespace

DictionaryFiles PolishDictionary() { return {"/usr/share/hunspell/pl_PL.aff", "/usr/share/hunspell/pl_PL.dic"}; }

std::unique_ptr<Speller> Speller::Open(const DictionaryFiles& dictionary, PersonalWordList personal) {
  if (!Readable(dictionary.affixes) || !Readable(dictionary.words)) return nullptr;
  auto hunspell = std::make_unique<Hunspell>(dictionary.affixes.c_str(), dictionary.words.c_str());
  const std::string encoding = hunspell->get_dict_encoding();
  try {
    return std::unique_ptr<Speller>(new Speller(std::move(hunspell), encoding, std::move(personal)));
  } catch (const std::runtime_error&) {
    return nullptr;  // a character set the system cannot convert to
  }
}

Speller::Speller(std::unique_ptr<Hunspell> dictionary, const std::string& encoding, PersonalWordList personal)
    : dictionary_(std::move(dictionary)),
      toDictionary_(kWindows1250, encoding, Unconvertible::Fail),
      fromDictionary_(encoding, kWindows1250, Unconvertible::Fail),
      toUtf8_(kWindows1250, kUtf8, Unconvertible::Fail),
      fromUtf8_(kUtf8, kWindows1250, Unconvertible::Fail),
      personal_(std::move(personal)) {
  for (const std::string& word : personal_.Read()) {
    if (const auto ansi = fromUtf8_(word)) Accept(*ansi);
  }
}

Speller::~Speller() = default;

void Speller::Accept(std::string_view word) {
  // A word given again is accepted already; the dictionary would keep it once more.
  if (!accepted_.emplace(word).second) return;
  if (const auto own = toDictionary_(word)) dictionary_->add(*own);
  // Other forms of the word (its capitals) may have been judged before.
  verdicts_.clear();
}

bool Speller::Correct(std::string_view word) {
  if (word.size() > kMaxWordLength) return true;
  if (const auto known = verdicts_.find(word); known != verdicts_.end()) return known->second;
  bool correct = accepted_.contains(word);
  if (!correct) {
    // A word the dictionary's character set cannot even write is none of its words.
    const auto own = toDictionary_(word);
    correct = own && dictionary_->spell(*own);
  }
  if (verdicts_.size() >= kMaxVerdicts) verdicts_.clear();
  verdicts_.emplace(std::string(word), correct);
  return correct;
}

std::vector<WordSpan> Speller::Misspelled(std::string_view text) {
  std::vector<WordSpan> wrong;
  for (const WordSpan& word : WordsOf(text)) {
    if (!Correct(text.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.length))))
      wrong.push_back(word);
  }
  return wrong;
}

std::vector<std::string> Speller::DictionarySuggestions(std::string_view word) {
  std::vector<std::string> offered;
  const auto own = toDictionary_(word);
  if (!own) return offered;
  for (const std::string& suggestion : dictionary_->suggest(*own)) {
    if (const auto ansi = fromDictionary_(suggestion)) offered.push_back(*ansi);
  }
  return offered;
}

std::vector<std::string> Speller::Suggestions(std::string_view word) {
  if (word.size() > kMaxWordLength) return {};
  const std::vector<std::string> own = DictionarySuggestions(word);
  // A word at a sentence's start: the dictionary ranks names that begin like
  // it above the small word it may be ("Zola" and "Zole" before "Żółw" for
  // "Zolw"), so the small word's suggestions take turns with its own.
  std::vector<std::string> small;
  if (IsCapitalized(word)) {
    for (const std::string& suggestion : DictionarySuggestions(WithSmallFirstLetter(word)))
      small.push_back(WithCapitalFirstLetter(suggestion));
  }
  const std::array<const std::vector<std::string>*, 2> lists = {&own, &small};
  std::vector<std::string> offered;
  for (std::size_t i = 0; offered.size() < kMaxSuggestions && (i < own.size() || i < small.size()); ++i) {
    for (const std::vector<std::string>* list : lists) {
      if (i < list->size() && offered.size() < kMaxSuggestions &&
          std::find(offered.begin(), offered.end(), (*list)[i]) == offered.end())
        offered.push_back((*list)[i]);
    }
  }
  return offered;
}

void Speller::SaveToPersonalList(std::string_view word) {
  if (const auto utf8 = toUtf8_(word)) personal_.Add(*utf8);
}

}  // namespace talevorn::spelling
