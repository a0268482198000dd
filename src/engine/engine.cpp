/*
 * Carries out play over the story tables: ResetVisited begins a run, Show marks the current event
 * and works out its options, and Choose moves to the chosen target, until EndPlay restores the
 * story. IsOffered and OfferedOptions take the visited flags as an argument, so they can also be
 * asked about flags other than the current ones.
 */
#include "engine/engine.h"

namespace talevorn::engine {
namespace {

bool HasHappened(std::int32_t e, const VisitedFlags& visited) { return IsVisitedIndex(e) && visited[e] == 1; }

bool HasNotHappened(std::int32_t e, const VisitedFlags& visited) { return !IsVisitedIndex(e) || visited[e] == 0; }

void ResetVisited() {
  CurrentEvent = kStartEvent;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) Visited(e) = 0;
  // A TrueEvent left at 0 names this flag, so at 1 it makes an unused condition hold.
  Visited(0) = 1;
}

}  // namespace

void StartPlay() { ResetVisited(); }

void Restart() { ResetVisited(); }

Offered Show() {
  Visited(CurrentEvent) = 1;
  return OfferedOptions(CurrentEvent, VisitedTable());
}

bool Choose(int k) {
  const std::int32_t target = Target(CurrentEvent, k);
  if (target == 0) return false;
  CurrentEvent = target;
  Visited(target) = 1;
  return true;
}

void EndPlay() {
  RestoreStory();
  CurrentEvent = SavedEvent;
}

std::int32_t Target(std::int32_t e, int k) {
  const std::int32_t target = EventNumbers(e, k, TargetEvent);
  return IsStoredEvent(target) ? target : 0;
}

bool IsOffered(std::int32_t e, int k, const VisitedFlags& visited) {
  if (EventTexts(e, k).empty()) return false;
  for (int field : {TrueEvent1, TrueEvent2, TrueEvent3}) {
    if (!HasHappened(EventNumbers(e, k, field), visited)) return false;
  }
  const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
  // 0 is tested apart, since visited[0] is 1 during play and would otherwise withhold every option
  // without a FalseEvent.
  return excluded == 0 || HasNotHappened(excluded, visited);
}

Offered OfferedOptions(std::int32_t e, const VisitedFlags& visited) {
  Offered offered{};
  for (int k = 1; k <= kOptions; ++k) offered[k] = IsOffered(e, k, visited);
  return offered;
}

std::string PlayerCaption(const std::string& title, const std::string& author) {
  if (title.empty()) return author.empty() ? std::string() : kAuthorOnlyPrefix + author;
  return author.empty() ? title : title + kTitleAuthorSeparator + author;
}

bool StateSavingShown(const std::string& flag) { return flag == kStateSavingOn; }

// A text of 8 lines gets no bar, one of 9 does.
bool NeedsScrollBar(int shownLines) { return shownLines > kScrollThreshold; }

}  // namespace talevorn::engine
