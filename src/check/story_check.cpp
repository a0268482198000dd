/*
 * Checks the story in the tables and lists what is wrong with it. The fast pass and then the
 * search run while the checker is built; the walk over the events afterwards only reads their
 * results. A finding that something cannot happen rests on the fast pass's verdict or on a
 * complete search, so a spent budget leads to a count of undecided events rather than a false
 * finding. Findings are appended as the walk meets them, which gives them their order.
 */
#include "check/story_check.h"

#include <array>
#include <cstring>
#include <string>

#include "check/reachability.h"
#include "engine/engine.h"
#include "files/game_file.h"
#include "model/story.h"
#include "model/used_events.h"

namespace talevorn::check {
namespace {

constexpr std::array kTrueFields{TrueEvent1, TrueEvent2, TrueEvent3};

// Bytes that, once shifted for the game file, would end its line or its data.
std::array<bool, 256> UncarriedBytes() {
  std::array<bool, 256> uncarried{};
  for (int b = 0; b < 256; ++b) {
    // Each byte is put through ShiftText itself, so the table follows the shift the game file
    // gets.
    const char shifted = ShiftText(std::string(1, static_cast<char>(b)))[0];
    uncarried[b] = shifted == '\r' || shifted == '\x1A';
  }
  return uncarried;
}

class Checker {
 public:
  explicit Checker(std::size_t budget) : result_(Search(budget)) {}

  // Callable only on an rvalue, as it moves the result out and leaves the checker spent.
  StoryCheck Run() && {
    if (EventCount < 0 || EventCount > kEventsStored) {
      Add({.problem = Problem::CountOutOfRange, .value = EventCount});
    }
    const UsedEvents used;
    int undecided = 0;
    // Covers the whole tables whatever EventCount says, so a count out of range hides no event.
    for (std::int32_t e = 1; e <= kEventsStored; ++e) {
      if (used.Dropped(e)) {
        Add({.problem = Problem::DroppedOnSave, .event = e, .value = used.Last()});
        continue;
      }
      // Event 1 is checked even when unused, because play starts there.
      if (e != engine::kStartEvent && !used.Used(e)) continue;
      if (result_.Undecided(e)) ++undecided;
      CheckEvent(e);
    }
    if (const int b = FirstUncarried(GameTitle); b >= 0) {
      Add({.problem = Problem::TitleByte, .value = b});
    }
    if (const int b = FirstUncarried(GameAuthor); b >= 0) {
      Add({.problem = Problem::AuthorByte, .value = b});
    }
    if (undecided > 0) Add({.problem = Problem::Undecided, .value = undecided});
    return std::move(result_);
  }

 private:
  static StoryCheck Search(std::size_t budget) {
    Reachability fast = ExploreStory();
    // Must run before fast is moved into the result, since it reads it.
    PlaySearch search(fast, budget);
    return {.findings = {}, .fast = std::move(fast), .search = std::move(search)};
  }

  // A number without a caption is enough, so that such an option still gets its range checks and
  // can be reported as having no caption.
  static bool OptionPresent(std::int32_t e, int k) {
    if (!EventTexts(e, k).empty()) return true;
    for (int f = 1; f <= kFields; ++f) {
      if (EventNumbers(e, k, f) != 0) return true;
    }
    return false;
  }

  // Goes by the texts alone: numbers in an option without a caption do not make the event count as
  // filled.
  static bool HasNoTextNorOptions(std::int32_t e) {
    for (int s = 0; s < kSlots; ++s) {
      if (!EventTexts(e, s).empty()) return false;
    }
    return true;
  }

  static bool HasCaptions(std::int32_t e) {
    for (int k = 1; k <= kOptions; ++k) {
      if (!EventTexts(e, k).empty()) return true;
    }
    return false;
  }

  int FirstUncarried(const std::string& text) const {
    // Only a few bytes are uncarried: memchr looks for each many bytes at a
    // time, and the earliest found is the first.
    static const std::string uncarried = [this] {
      std::string bytes;
      for (int b = 0; b < 256; ++b) {
        if (uncarried_[b]) bytes += static_cast<char>(b);
      }
      return bytes;
    }();
    const char* const begin = text.data();
    // Each hit shortens the stretch searched for the next byte: with a hit at position 7, the next
    // search covers positions 0 to 6 only, so a further hit lies earlier in the text. If it still
    // points at the end of the text, nothing was found.
    const char* first = begin + text.size();
    for (const char b : uncarried) {
      if (const void* at = std::memchr(begin, b, static_cast<std::size_t>(first - begin))) {
        first = static_cast<const char*>(at);
      }
    }
    // The byte's value, not its position; unsigned, so that bytes from 128 up cannot be mistaken
    // for -1.
    return first == begin + text.size() ? -1 : static_cast<unsigned char>(*first);
  }

  void Add(Finding finding) { result_.findings.push_back(finding); }

  void CheckEvent(std::int32_t e) {
    const PlaySearch& search = result_.search;
    const bool reached = search.Reached(e);
    if (!reached && !result_.Undecided(e)) {
      Add({.problem = Problem::Unreachable,
           .event = e,
           .unreached = result_.fast.chained[e] ? Unreached::Barred : Unreached::NoChain});
    }
    if (const int b = FirstUncarried(EventTexts(e, 0)); b >= 0) {
      Add({.problem = Problem::UncarriedByte, .event = e, .value = b});
    }
    for (int k = 1; k <= kOptions; ++k) {
      if (OptionPresent(e, k)) CheckOption(e, k, reached);
    }
    if (reached && IsDeadEnd(e)) Add({.problem = Problem::DeadEnd, .event = e});
  }

  // An ending (no captions) is none. Where the search was not complete, an
  // option the fast pass allows may still lead on: only the fast pass's
  // verdict then proves a dead end.
  bool IsDeadEnd(std::int32_t e) const {
    if (!HasCaptions(e)) return false;
    const PlaySearch& search = result_.search;
    for (int k = 1; k <= kOptions; ++k) {
      // An option without a target does not lead on, even if offered.
      if (engine::Target(e, k) == 0) continue;
      if (search.Offered(e, k)) return false;
      if (!search.Complete() && result_.fast.possible[e][k]) return false;
    }
    return true;
  }

  void CheckOption(std::int32_t e, int k, bool reached) {
    if (const int b = FirstUncarried(EventTexts(e, k)); b >= 0) {
      Add({.problem = Problem::UncarriedByte, .event = e, .option = k, .value = b});
    }
    for (int f = 1; f <= kFields; ++f) {
      const std::int32_t v = EventNumbers(e, k, f);
      if (v < 0 || v > kEventsStored) {
        Add({.problem = Problem::NumberOutOfRange,
             .event = e,
             .option = k,
             .field = f,
             .value = v});
      }
    }
    // An option of an unreached event is not judged here. For a reached one, an incomplete search
    // with the fast pass allowing the option gives no finding, as it might yet be offered.
    if (reached && !result_.search.Offered(e, k)) {
      Finding finding{.problem = Problem::NeverOffered, .event = e, .option = k};
      if (!result_.fast.possible[e][k]) {
        Explain(finding, result_.fast);
        Add(finding);
      } else if (result_.search.Complete()) {
        finding.blocker = Blocker::NeverTogether;
        Add(finding);
      }
    }
    const std::int32_t target = EventNumbers(e, k, TargetEvent);
    if (IsStoredEvent(target) && HasNoTextNorOptions(target)) {
      Add({.problem = Problem::EmptyTarget, .event = e, .option = k, .value = target});
    }
  }

  // Names the first cause that applies, and is called only for options the fast pass found
  // impossible.
  static void Explain(Finding& finding, const Reachability& reach) {
    const std::int32_t e = finding.event;
    const int k = finding.option;
    const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
    auto blame = [&](Blocker blocker, int field, std::int32_t value) {
      finding.blocker = blocker;
      finding.field = field;
      finding.value = value;
    };
    if (EventTexts(e, k).empty()) return blame(Blocker::NoCaption, 0, 0);
    if (excluded == e) return blame(Blocker::ExcludesItself, FalseEvent, excluded);
    if (excluded == engine::kStartEvent) return blame(Blocker::ExcludesStart, FalseEvent, excluded);
    for (int f : kTrueFields) {
      const std::int32_t t = EventNumbers(e, k, f);
      // 0 means no condition, so two zeros are no clash.
      if (t != 0 && t == excluded) return blame(Blocker::RequiresExcluded, f, t);
    }
    for (int f : kTrueFields) {
      const std::int32_t t = EventNumbers(e, k, f);
      // Tested first, as t must be a valid index before reached is read with it.
      if (!IsVisitedIndex(t)) return blame(Blocker::RequiresNothing, f, t);
      if (t != 0 && !reach.reached[t]) return blame(Blocker::RequiresUnreached, f, t);
    }
  }

  const std::array<bool, 256> uncarried_ = UncarriedBytes();
  StoryCheck result_;
};

}  // namespace

bool IsProblem(const Finding& finding) { return finding.problem != Problem::Undecided; }

StoryCheck CheckStoryWithPaths(std::size_t budget) { return Checker(budget).Run(); }

std::vector<Finding> CheckStory() { return CheckStoryWithPaths().findings; }

}  // namespace talevorn::check
