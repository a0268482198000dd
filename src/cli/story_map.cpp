#include "cli/story_map.h"

#include <limits>
#include <vector>

#include "cli/text_wrap.h"
#include "engine/engine.h"
#include "model/story.h"
#include "model/used_events.h"

namespace talevorn::cli {
namespace {

constexpr std::size_t kNodeTextBytes = 60;
constexpr int kLabelWidth = 22;
constexpr char kEllipsis = '\x85';       // "…" in Windows-1250
constexpr std::size_t kNodeBytes = 100;  // a node's line, about
constexpr std::size_t kEdgeBytes = 70;   // an edge's line, about
// Above this many edges they are drawn straight: routing curves around
// thousands of labels would take dot minutes.
constexpr std::size_t kCurvedEdges = 1000;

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
void AppendLabel(std::string& dot, std::string_view text, const ReplacingRecoder& storyToUtf8,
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

void AppendNode(std::string& dot, std::int32_t e, const ReplacingRecoder& storyToUtf8) {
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

// Whether an option is drawn: it has a caption and a target in the tables.
bool IsDrawn(std::int32_t e, int k) {
  return !EventTexts(e, k).empty() && IsStoredEvent(EventNumbers(e, k, TargetEvent));
}

// How many drawn options from event 1 it takes to reach each event; -1 for
// none. Graphviz's dot ranks the nodes by it when only the options that go
// one step further constrain the ranks: its own ranking stretches a large
// story's chains over hundreds of ranks, and every rank an edge crosses
// costs a node more in the placement, which then takes minutes.
std::vector<int> DistanceFromStart(const std::vector<bool>& node) {
  std::vector<int> distance(kEventsStored + 1, -1);
  std::vector<std::int32_t> queue{engine::kStartEvent};
  distance[engine::kStartEvent] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const std::int32_t e = queue[next];
    if (!node[e]) continue;
    for (int k = 1; k <= kOptions; ++k) {
      if (!IsDrawn(e, k)) continue;
      const std::int32_t target = EventNumbers(e, k, TargetEvent);
      if (distance[target] >= 0) continue;
      distance[target] = distance[e] + 1;
      queue.push_back(target);
    }
  }
  return distance;
}

void AppendEdge(std::string& dot, std::int32_t e, int k, const ReplacingRecoder& storyToUtf8, bool label,
                bool constraint) {
  dot += "  ";
  AppendNumber(dot, e);
  dot += " -> ";
  AppendNumber(dot, EventNumbers(e, k, TargetEvent));
  std::string_view separator = " [";
  if (label) {
    dot += " [label=\"";
    AppendLabel(dot, EventTexts(e, k), storyToUtf8);
    dot += '"';
    separator = ", ";
  }
  if (HasConditions(e, k)) {
    dot += separator;
    dot += "style=dashed";
    separator = ", ";
  }
  if (!constraint) {
    dot += separator;
    dot += "constraint=false";
    separator = ", ";
  }
  dot += separator == " [" ? ";\n" : "];\n";
}

}  // namespace

std::string StoryMapDot(const ReplacingRecoder& storyToUtf8, bool edgeLabels) {
  std::vector<bool> node(kEventsStored + 1, false);
  std::vector<bool> emptyTarget(kEventsStored + 1, false);
  const UsedEvents used;
  for (std::int32_t e = 1; e <= kEventsStored; ++e) node[e] = used.Used(e);
  const std::vector<int> distance = DistanceFromStart(node);
  std::size_t edgeCount = 0;
  // Room for a full story's labels up front: growing by copies costs more.
  std::string edges;
  edges.reserve(static_cast<std::size_t>(kEventsStored) * kOptions * kEdgeBytes);
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (!node[e]) continue;
    for (int k = 1; k <= kOptions; ++k) {
      if (!IsDrawn(e, k)) continue;
      const std::int32_t target = EventNumbers(e, k, TargetEvent);
      if (!node[target]) emptyTarget[target] = true;
      const bool ranked = distance[e] >= 0 && distance[target] >= 0;
      AppendEdge(edges, e, k, storyToUtf8, edgeLabels, !ranked || distance[target] == distance[e] + 1);
      ++edgeCount;
    }
  }
  std::string dot;
  dot.reserve(static_cast<std::size_t>(kEventsStored) * kNodeBytes + edges.size());
  // A placement of fewer rounds: a large story's takes seconds, not minutes,
  // and a small one's looks the same.
  dot += "digraph story {\n  graph [fontname=Helvetica, nslimit=0.2";
  if (edgeCount > kCurvedEdges) dot += ", splines=line";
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
