#include "spelling/speller_loading.h"

namespace talevorn::spelling {

SpellerLoading::SpellerLoading(std::function<std::unique_ptr<Speller>()> open)
    : pending_(std::async(std::launch::async, std::move(open))) {}

Speller* SpellerLoading::Get() {
  if (!pending_.valid()) return speller_.get();
  try {
    speller_ = pending_.get();
  } catch (const std::exception&) {
    // Out of memory while reading the dictionary: the program goes on without it.
    speller_.reset();
  }
  return speller_.get();
}

SpellerLoading LoadInBackground(DictionaryFiles dictionary, std::string personalWordList) {
  return SpellerLoading([dictionary = std::move(dictionary), list = std::move(personalWordList)] {
    return Speller::Open(dictionary, PersonalWordList(list));
  });
}

}  // namespace talevorn::spelling
