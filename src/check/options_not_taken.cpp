/*
 * Finds out why options of an event cannot be taken with the given flags, and words the reasons.
 * OptionsNotTaken tests each condition separately instead of stopping at the first failure, so one
 * option can carry several reasons for ReasonsText to join. The conditions are restated here while
 * the target comes from the engine, so a change to the engine's offering rule must be repeated
 * here.
 */
#include "check/options_not_taken.h"

#include "engine/engine.h"

namespace talevorn::check {
namespace {

bool IsEmptySlot(std::int32_t e, int k) {
  if (!EventTexts(e, k).empty()) return false;
  for (int field = TrueEvent1; field <= TargetEvent; ++field) {
    if (EventNumbers(e, k, field) != 0) return false;
  }
  return true;
}

// Read as the engine reads them: only 1 is happened and only 0 not happened,
// and an event outside the tables has not happened.
bool Happened(std::int32_t e, const VisitedFlags& visited) { return IsVisitedIndex(e) && visited[e] == 1; }
// Not the opposite of Happened: a stored flag of 2 makes both false, so that event fails as a
// requirement and also excludes.
bool NotHappened(std::int32_t e, const VisitedFlags& visited) { return !IsVisitedIndex(e) || visited[e] == 0; }

std::string Joined(const std::vector<std::int32_t>& events) {
  std::string text;
  for (std::int32_t e : events) text += (text.empty() ? "" : ", ") + std::to_string(e);
  return text;
}

}  // namespace

std::vector<OptionNotTaken> OptionsNotTaken(std::int32_t e, const VisitedFlags& visited) {
  std::vector<OptionNotTaken> options;
  for (int k = 1; k <= kOptions; ++k) {
    if (IsEmptySlot(e, k)) continue;
    OptionNotTaken option{.option = k, .noCaption = EventTexts(e, k).empty(), .required = {}};
    for (int field : {TrueEvent1, TrueEvent2, TrueEvent3}) {
      const std::int32_t required = EventNumbers(e, k, field);
      // A field of 0 gets no exemption, unlike the excluded event below: it passes only if
      // Happened holds for index 0.
      if (!Happened(required, visited)) option.required.push_back(required);
    }
    const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
    if (excluded != 0 && !NotHappened(excluded, visited)) option.excludedBy = excluded;
    option.leadsNowhere = engine::Target(e, k) == 0;
    const bool offered = !option.noCaption && option.required.empty() && option.excludedBy == 0;
    if (!offered || option.leadsNowhere) options.push_back(std::move(option));
  }
  return options;
}

// Required events 12 and 40 with excludedBy 7 give "wymaga zdarzeń: 12, 40; wykluczone przez: 7".
std::string ReasonsText(const OptionNotTaken& option) {
  std::vector<std::string> reasons;
  if (option.noCaption) reasons.emplace_back("bez podpisu");
  if (!option.required.empty()) reasons.push_back("wymaga zdarzeń: " + Joined(option.required));
  if (option.excludedBy != 0) reasons.push_back("wykluczone przez: " + std::to_string(option.excludedBy));
  if (option.leadsNowhere) reasons.emplace_back("prowadzi donikąd");
  std::string text;
  for (const std::string& reason : reasons) text += (text.empty() ? "" : "; ") + reason;
  return text;
}

}  // namespace talevorn::check
