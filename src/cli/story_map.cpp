#include "cli/story_map.h"

#include <limits>
#include <vector>

#include "cli/text_wrap.h"
#include "engine/engine.h"
#include "model/story.h"

namespace talevorn::cli {
namespace {

constexpr std::size_t kNodeTextBytes = 60;
constexpr int kLabelWidth = 22;
constexpr char kEllipsis = '\x85';       // "…" in Windows-1250
constexpr std::size_t kNodeBytes = 100;  // a node's line, about
constexpr std::size_t kEdgeBytes = 70;   // an edge's line, about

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

void AppendNumber(std::string& dot, std::int32_t number) { dot += std::to_string(number); }

// The text as one DOT quoted string of short lines, which keep nodes and edge
// labels narrow: quotes and backslashes escaped, lines joined by \n. Escaping
// works on the story's bytes, whose ASCII part the conversion to UTF-8 keeps.
void AppendLabel(std::string& dot, std::string_view text, const Recoder& storyToUtf8,
                 int width = kLabelWidth, std::string_view end = {}) {
  const std::string printable = PrintableText(text, false);
  const std::vector<std::string_view> lines = WrapText(printable, width);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) dot += "\\n";
    auto from = lines[i].begin();
    for (auto special = from; special != lines[i].end(); ++special) {
      if (*special != '"' && *special != '\\') continue;
      storyToUtf8.Append(dot, std::string_view(from, special));
      dot += '\\';
      from = special;
    }
    storyToUtf8.Append(dot, std::string_view(from, lines[i].end()));
  }
  storyToUtf8.Append(dot, end);
}

void AppendNode(std::string& dot, std::int32_t e, const Recoder& storyToUtf8) {
  bool cut = false;
  const std::string start = TextStart(EventTexts(e, 0), kNodeTextBytes, &cut);
  dot += "  ";
  AppendNumber(dot, e);
  dot += " [label=\"";
  AppendNumber(dot, e);
  if (!start.empty()) dot += "\\n";
  AppendLabel(dot, start, storyToUtf8, kLabelWidth,
              cut ? std::string_view(&kEllipsis, 1) : std::string_view());
  dot += "\"];\n";
}

void AppendEdge(std::string& dot, std::int32_t e, int k, const Recoder& storyToUtf8) {
  dot += "  ";
  AppendNumber(dot, e);
  dot += " -> ";
  AppendNumber(dot, EventNumbers(e, k, TargetEvent));
  dot += " [label=\"";
  AppendLabel(dot, EventTexts(e, k), storyToUtf8);
  dot +=
      HasConditions(e, k) ? std::string_view("\", style=dashed];\n") : std::string_view("\"];\n");
}

}  // namespace

std::string StoryMapDot(const Recoder& storyToUtf8) {
  std::vector<bool> node(kEventsStored + 1, false);
  std::vector<bool> emptyTarget(kEventsStored + 1, false);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) node[e] = HasContent(e);
  // Room for a full story's labels up front: growing by copies costs more.
  std::string edges;
  edges.reserve(static_cast<std::size_t>(kEventsStored) * kOptions * kEdgeBytes);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (!node[e]) continue;
    for (int k = 1; k <= kOptions; ++k) {
      const std::int32_t target = EventNumbers(e, k, TargetEvent);
      if (EventTexts(e, k).empty() || !IsStoredEvent(target)) continue;
      if (!node[target]) emptyTarget[target] = true;
      AppendEdge(edges, e, k, storyToUtf8);
    }
  }
  std::string dot;
  dot.reserve(static_cast<std::size_t>(kEventsStored) * kNodeBytes + edges.size());
  dot += "digraph story {\n  graph [fontname=Helvetica";
  const std::string caption = engine::PlayerCaption(GameTitle, GameAuthor);
  if (!caption.empty()) {
    dot += ", labelloc=t, label=\"";
    AppendLabel(dot, caption, storyToUtf8, std::numeric_limits<int>::max());
    dot += '"';
  }
  dot += "];\n";
  dot += "  node [shape=box, style=rounded, fontname=Helvetica];\n";
  dot += "  edge [fontname=Helvetica, fontsize=10];\n";
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (node[e]) {
      AppendNode(dot, e, storyToUtf8);
    } else if (emptyTarget[e]) {
      dot += "  ";
      AppendNumber(dot, e);
      dot += " [label=\"";
      AppendNumber(dot, e);
      dot += "\", style=dotted];\n";
    }
  }
  dot += edges;
  dot += "}\n";
  return dot;
}

}  // namespace talevorn::cli
