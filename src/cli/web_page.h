#pragma once

// The web player's page, made at build time from web/player (see
// embed_web_page.cmake): everything but a published story's own parts,
// which go between these pieces: its title, its first screen, its game
// identity and its game data.

#include <string_view>

namespace talevorn::cli {

struct WebPage {
  std::string_view beforeTitle;      // ... <title>
  std::string_view beforeEventText;  // </title> ... <div id="event-text" ...>
  std::string_view beforeOptions;    // </div> <ol id="options" ...>
  std::string_view beforeGameId;     // </ol> ... the player's script ... data-id="
  std::string_view beforeGameData;   // "> of the game's data block
  std::string_view afterGameData;    // </script> ...
};

extern const WebPage kWebPage;

}  // namespace talevorn::cli
