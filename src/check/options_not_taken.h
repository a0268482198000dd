#pragma once

// Why an option of the event on screen cannot be taken now: the offering
// rule's answer spelt out for the happened events as they stand, for a
// tester watching a play.

#include <cstdint>
#include <string>
#include <vector>

#include "model/story.h"

namespace talevorn::check {

struct OptionNotTaken {
  int option = 0;  // 1..8
  bool noCaption = false;
  std::vector<std::int32_t> required;  // condition events that have not happened, in field order
  std::int32_t excludedBy = 0;         // the FalseEvent that has happened; 0 for none
  bool leadsNowhere = false;           // no TargetEvent of the tables
};

// The options of event e (1..10000) that are not offered for these happened
// events, and those offered that lead nowhere, in slot order. A slot with
// no caption and no number at all is no option and is left out.
std::vector<OptionNotTaken> OptionsNotTaken(std::int32_t e, const VisitedFlags& visited);

// Its reasons in UTF-8, "; " between them: "bez podpisu", "wymaga zdarzeń:
// 12, 40", "wykluczone przez: 7", "prowadzi donikąd".
std::string ReasonsText(const OptionNotTaken& option);

}  // namespace talevorn::check
