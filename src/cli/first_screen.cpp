#include "cli/first_screen.h"

#include <cstddef>
#include <string_view>

#include "cli/text_encoding.h"
#include "engine/engine.h"
#include "model/story.h"

namespace talevorn::cli {
namespace {

// Bytes whose characters HTML allows in no document: the C0 controls but
// tab, line feed and form feed, DEL, and the bytes that a browser's
// Windows-1250 reads as C1 controls. NUL would be dropped by the parser.
bool HtmlCannotCarry(unsigned char byte) {
  if (byte < 0x20) return byte != '\t' && byte != '\n' && byte != '\f';
  switch (byte) {
    case 0x7F: case 0x81: case 0x83: case 0x88: case 0x90: case 0x98: return true;
    default: return false;
  }
}

// The text as the page's script puts it in as text (the Windows-1250 bytes
// as UTF-8), with & and < as references; false when HTML cannot carry it.
bool AppendText(std::string& out, std::string_view text, const ReplacingRecoder& toUtf8) {
  for (const char c : text) {
    if (HtmlCannotCarry(static_cast<unsigned char>(c))) return false;
  }
  const std::string utf8 = toUtf8(text);
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      default: out += c;
    }
  }
  return true;
}

// As the script's trim() sees a caption of blanks: bytes that are white
// space to it (tab to carriage return, blank, no-break space).
bool IsBlankCaption(std::string_view caption) {
  return caption.find_first_not_of("\t\n\v\f\r \xA0") == std::string_view::npos;
}

// Screens of more text are many screens long: in the markup they would
// hold the page up as long as the game's data does, and take memory beside
// the whole story while it is written.
constexpr std::size_t kMostMarkupText = 256 * 1024;

}  // namespace

std::optional<FirstScreenMarkup> FirstScreen() {
  FirstScreenMarkup screen;
  if (EventCount < engine::kStartEvent) return screen;
  VisitedFlags visited{};
  visited[0] = 1;
  visited[engine::kStartEvent] = 1;
  const engine::Offered offered = engine::OfferedOptions(engine::kStartEvent, visited);
  std::size_t textBytes = EventTexts(engine::kStartEvent, 0).size();
  for (int k = 1; k <= kOptions; ++k) textBytes += offered[k] ? EventTexts(engine::kStartEvent, k).size() : 0;
  if (textBytes > kMostMarkupText) return std::nullopt;
  const ReplacingRecoder toUtf8(kStoryCodeset, kUtf8);
  if (!AppendText(screen.eventText, EventTexts(engine::kStartEvent, 0), toUtf8)) return std::nullopt;
  int shown = 0;
  for (int k = 1; k <= kOptions; ++k) {
    if (!offered[k]) continue;
    ++shown;
    const std::string& caption = EventTexts(engine::kStartEvent, k);
    screen.options += "<li><button type=\"button\" class=\"option\"";
    // A caption of blanks still needs a name, as the script gives it.
    if (IsBlankCaption(caption)) screen.options += " aria-label=\"Opcja " + std::to_string(shown) + "\"";
    screen.options += ">";
    if (!AppendText(screen.options, caption, toUtf8)) return std::nullopt;
    screen.options += "</button></li>";
  }
  return screen;
}

}  // namespace talevorn::cli
