#pragma once

#include <string>

namespace talevorn::cli {

// A failure's message as the editor's error display shows it: with a final
// "." added when the last character's code is above that of ".".
std::string ErrorDisplayText(std::string message);

}  // namespace talevorn::cli
