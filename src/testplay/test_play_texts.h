#pragma once

// What "Test historii" says: where the test starts and the path it assumed
// (UTF-8), and each option of the event on screen that cannot be taken
// (Windows-1250, since it quotes the option's caption).

#include <cstdint>
#include <string>
#include <vector>

#include "check/witness_path.h"
#include "model/story.h"

namespace talevorn::testplay {

// "Test od zdarzenia 1", "Test od zdarzenia 12".
std::string StartText(std::int32_t from);
// The events of a path found, blanks between them; otherwise why the play
// starts with only the event itself happened.
std::string PathText(const check::WitnessPath& path);
// One line per option of event e that is not offered, or leads nowhere,
// for these happened events: "Opcja 2 „Wejdź”: wymaga zdarzeń: 12, 40".
std::vector<std::string> OptionLines(std::int32_t e, const VisitedFlags& visited);

}  // namespace talevorn::testplay
