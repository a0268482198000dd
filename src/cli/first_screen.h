#pragma once

// The screen a published page shows at the start of play, as markup of the
// page, so that the browser shows it before the page's script has read the
// game.

#include <optional>
#include <string>

namespace talevorn::cli {

struct FirstScreenMarkup {
  std::string eventText;  // the content of #event-text
  std::string options;    // the content of #options
};

// Event 1 of the story in the tables and the options offered when play
// starts, in the markup the page's script renders them in. None when a text
// holds a character that HTML cannot carry in a document, or when the
// screen's texts run to hundreds of kilobytes; the script shows that screen
// itself.
std::optional<FirstScreenMarkup> FirstScreen();

}  // namespace talevorn::cli
