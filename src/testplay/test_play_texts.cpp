/*
 * Puts the results of the story checks into Polish sentences for the test window, without changing
 * the story or the play.
 */
#include "testplay/test_play_texts.h"

#include "check/options_not_taken.h"
#include "toolkit/text.h"

namespace talevorn::testplay {

std::string StartText(std::int32_t from) { return "Test od zdarzenia " + std::to_string(from); }

std::string PathText(const check::WitnessPath& path) {
  const std::string only = "; gra zaczyna się tu, a wydarzyło się tylko zdarzenie " + std::to_string(path.event);
  switch (path.answer) {
    case check::PathAnswer::Found: {
      std::string text;
      // Only the event numbers are shown, not the options taken: steps through 1, 5 and 12 give "1
      // 5 12".
      for (const check::Step& step : path.steps) text += (text.empty() ? "" : " ") + std::to_string(step.event);
      return text;
    }
    case check::PathAnswer::Unreachable:
      return "brak: zdarzenie " + std::to_string(path.event) + " jest nieosiągalne" + only;
    case check::PathAnswer::Undecided:
      break;
  }
  return "nierozstrzygnięte" + only;
}

std::vector<std::string> OptionLines(std::int32_t e, const VisitedFlags& visited) {
  std::vector<std::string> lines;
  for (const check::OptionNotTaken& option : check::OptionsNotTaken(e, visited)) {
    const std::string& caption = EventTexts(e, option.option);
    std::string line = "Opcja " + std::to_string(option.option);
    // The caption is in Windows-1250 already, so only the quotation marks around it are converted;
    // an option without a caption reads "Opcja 2: " and the reasons.
    if (!caption.empty()) line += tk::Ansi(" „") + caption + tk::Ansi("”");
    lines.push_back(line + ": " + tk::Ansi(check::ReasonsText(option)));
  }
  return lines;
}

}  // namespace talevorn::testplay
