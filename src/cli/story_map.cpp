#include "cli/story_map.h"

#include <vector>

#include "cli/text_wrap.h"
#include "model/story.h"
#include "player/engine.h"

namespace talevorn::cli {
namespace {

constexpr std::size_t kNodeTextBytes = 60;
constexpr int kLabelWidth = 22;

bool HasContent(std::int32_t e) {
  for (int s = 0; s < kSlots; ++s) {
    if (!EventTexts(e, s).empty()) return true;
  }
  for (int k = 1; k <= kOptions; ++k) {
    for (int f = 1; f <= kFields; ++f) {
      if (EventNumbers(e, k, f) != 0) return true;
    }
  }
  return false;
}

bool HasConditions(std::int32_t e, int k) {
  for (int f : {TrueEvent1, TrueEvent2, TrueEvent3, FalseEvent}) {
    if (EventNumbers(e, k, f) != 0) return true;
  }
  return false;
}

// Wrapped into short lines so that nodes and edge labels stay narrow.
std::string LabelLines(const std::string& text, const Recoder& storyToUtf8) {
  std::string lines;
  for (const std::string& line : WrapText(PrintableText(text, false), kLabelWidth)) {
    if (!lines.empty()) lines += '\n';
    lines += storyToUtf8(line);
  }
  return lines;
}

std::string NodeLabel(std::int32_t e, const Recoder& storyToUtf8) {
  bool cut = false;
  const std::string start = TextStart(EventTexts(e, 0), kNodeTextBytes, &cut);
  std::string label = std::to_string(e);
  if (!start.empty()) label += "\n" + LabelLines(start, storyToUtf8) + (cut ? "…" : "");
  return label;
}

}  // namespace

std::string DotQuoted(const std::string& utf8Lines) {
  std::string out = "\"";
  for (char c : utf8Lines) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string StoryMapDot(const Recoder& storyToUtf8) {
  std::vector<bool> node(kEventsStored + 1, false);
  std::vector<bool> emptyTarget(kEventsStored + 1, false);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) node[e] = HasContent(e);
  std::string edges;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (!node[e]) continue;
    for (int k = 1; k <= kOptions; ++k) {
      const std::int32_t target = EventNumbers(e, k, TargetEvent);
      if (EventTexts(e, k).empty() || !IsStoredEvent(target)) continue;
      if (!node[target]) emptyTarget[target] = true;
      edges += "  " + std::to_string(e) + " -> " + std::to_string(target) +
               " [label=" + DotQuoted(LabelLines(EventTexts(e, k), storyToUtf8));
      edges += HasConditions(e, k) ? ", style=dashed];\n" : "];\n";
    }
  }
  std::string dot = "digraph story {\n  graph [fontname=Helvetica";
  const std::string caption = player::PlayerCaption(GameTitle, GameAuthor);
  if (!caption.empty()) {
    dot += ", labelloc=t, label=" + DotQuoted(storyToUtf8(PrintableText(caption, false)));
  }
  dot += "];\n";
  dot += "  node [shape=box, style=rounded, fontname=Helvetica];\n";
  dot += "  edge [fontname=Helvetica, fontsize=10];\n";
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (node[e]) {
      dot += "  " + std::to_string(e) + " [label=" + DotQuoted(NodeLabel(e, storyToUtf8)) + "];\n";
    } else if (emptyTarget[e]) {
      dot += "  " + std::to_string(e) + " [label=\"" + std::to_string(e) + "\", style=dotted];\n";
    }
  }
  return dot + edges + "}\n";
}

}  // namespace talevorn::cli
