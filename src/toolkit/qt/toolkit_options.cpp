/*
 * Tells how many command-line words a Qt option takes up, by looking its name up in two lists:
 * options that need a value and options that stand alone.
 */
#include "toolkit/toolkit_options.h"

#include <array>

namespace tk {
namespace {

// The options QGuiApplication, QApplication and the xcb platform take from
// the command line.
constexpr std::array<std::string_view, 14> kWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "style",  "stylesheet",      "name",        "title"};
constexpr std::array<std::string_view, 6> kAlone{"reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};

bool Among(std::string_view name, auto const& names) {
  for (std::string_view known : names) {
    if (name == known) return true;
  }
  return false;
}

}  // namespace

// Gives 0 for a word that is no known option. One or two dashes are accepted: "-display" gives 2,
// as its value is the next word, "--style=x" gives 1, as the value is in the same word, and
// "-sync" gives 1.
int ToolkitOptionWords(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return 0;
  std::string_view name = word.substr(word.starts_with("--") ? 2 : 1);
  const std::size_t equals = name.find('=');
  if (equals != std::string_view::npos) {
    name = name.substr(0, equals);
    return Among(name, kWithValue) || Among(name, kAlone) ? 1 : 0;
  }
  if (Among(name, kWithValue)) return 2;
  return Among(name, kAlone) ? 1 : 0;
}

}  // namespace tk
