#include "spelling/speller_loading.h"

#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace talevorn::spelling {
namespace {

// Added to the thread's nice value: a tenth of the processor beside a busy window.
constexpr int kLoadingNiceness = 10;

}  // namespace

SpellerLoading::SpellerLoading(std::function<std::unique_ptr<Speller>()> open) {
  pending_ = std::async(std::launch::async, [open = std::move(open), ending = ending_] {
    // The windows come first: with one processor they would wait otherwise.
    // Linux gives each thread a nice value of its own.
    const auto self = static_cast<id_t>(::gettid());
    ::setpriority(PRIO_PROCESS, self, ::getpriority(PRIO_PROCESS, self) + kLoadingNiceness);
    // However the opening ends, whoever waits for its end hears of it.
    struct Tell {
      Ending& ending;
      ~Tell() {
        // Told under the lock, so that LeaveToProcessEnd, which takes it, never
        // returns while the telling is still under way.
        const std::lock_guard lock(ending.mutex);
        ending.ended = true;
        const std::function<void()> loaded = std::move(ending.loaded);
        ending.loaded = nullptr;
        if (!loaded) return;
        try {
          loaded();
        } catch (...) {
          // A program ending as the dictionary is read has no one left to tell.
        }
      }
    } tell{*ending};
    return open();
  });
}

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

void SpellerLoading::WhenLoaded(std::function<void()> loaded) {
  {
    const std::lock_guard lock(ending_->mutex);
    if (pending_.valid() && !ending_->ended) {
      ending_->loaded = std::move(loaded);
      return;
    }
  }
  loaded();
}

void SpellerLoading::LeaveToProcessEnd() {
  {
    const std::lock_guard lock(ending_->mutex);
    ending_->loaded = nullptr;
  }
  struct Left {
    std::future<std::unique_ptr<Speller>> pending;
    std::unique_ptr<Speller> speller;
  };
  // Still reachable at the end, so that a leak checker counts nothing lost.
  static auto* const left = new std::vector<Left>;
  left->push_back({std::move(pending_), std::move(speller_)});
}

SpellerLoading LoadInBackground(DictionaryFiles dictionary, std::string personalWordList) {
  return SpellerLoading([dictionary = std::move(dictionary), list = std::move(personalWordList)] {
    return Speller::Open(dictionary, PersonalWordList(list));
  });
}

}  // namespace talevorn::spelling
