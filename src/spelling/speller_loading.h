#pragma once

// A speller opened on a thread of its own, since reading a dictionary takes
// a good part of a second: the program's window comes up meanwhile, and the
// first check waits for what is left of it. The speller is used on the
// thread that asks for it, and only there.

#include <functional>
#include <future>
#include <memory>

#include "spelling/speller.h"

namespace talevorn::spelling {

class SpellerLoading {
 public:
  // Nothing is loaded: there is no speller.
  SpellerLoading() = default;
  explicit SpellerLoading(std::function<std::unique_ptr<Speller>()> open);

  // The speller, once it is open; nullptr when it could not be opened.
  Speller* Get();

 private:
  std::future<std::unique_ptr<Speller>> pending_;
  std::unique_ptr<Speller> speller_;
};

// Opens the speller over the dictionary and the personal list in the background.
SpellerLoading LoadInBackground(DictionaryFiles dictionary, std::string personalWordList);

}  // namespace talevorn::spelling
