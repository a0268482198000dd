#pragma once

// A speller opened on a thread of its own, since reading a dictionary takes
// a good part of a second: the program's windows come up and take stories
// meanwhile. Whoever asks before it is read either waits (Get) or goes on
// without it and hears when it is there (WhenLoaded). The speller is
// used on the thread that asks for it, and only there.

#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "spelling/speller.h"

namespace talevorn::spelling {

class SpellerLoading {
 public:
  // Nothing is loaded: there is no speller.
  SpellerLoading() = default;
  explicit SpellerLoading(std::function<std::unique_ptr<Speller>()> open);

  // The speller, once it is open, waiting for it; nullptr when it could not
  // be opened.
  Speller* Get();
  // `loaded` runs once the opening has ended: at once, on this thread, when
  // it has already; otherwise on the loading's own thread as it ends, just
  // before Get stops waiting.
  void WhenLoaded(std::function<void()> loaded);
  // For the end of the process: the speller, or the loading still under
  // way, is left to the process's end, neither destroyed nor waited for, and
  // no one is told of its end. Hunspell hands its dictionary back in hundreds
  // of thousands of small blocks, most of a second after the last window has
  // gone; the process's end takes it back at once.
  void LeaveToProcessEnd();

 private:
  struct Ending {
    std::mutex mutex;
    bool ended = false;
    std::function<void()> loaded;
  };
  std::shared_ptr<Ending> ending_ = std::make_shared<Ending>();
  std::future<std::unique_ptr<Speller>> pending_;
  std::unique_ptr<Speller> speller_;
};

// Opens the speller over the dictionary and the personal list in the background.
SpellerLoading LoadInBackground(DictionaryFiles dictionary, std::string personalWordList);

}  // namespace talevorn::spelling
