#pragma once

#include <string>

namespace talevorn::cli {

// Writes one self-contained HTML page that plays the story in a browser: the
// game file that "Zapisz" with the type "Gra" would write (from a project as
// PublishGame does, from a game file with its own event count), embedded
// shifted and compressed, with the web player. The story's format is told as for a file
// named on the desktop's command line (FormatOfNamedFile). Saved states of
// the page belong to the game named as the page without its extension
// (las.html: las). The page is written completely or not at all; the caller
// keeps it from naming the story itself.
void PublishPage(const std::string& storyPath, const std::string& pagePath);

}  // namespace talevorn::cli
