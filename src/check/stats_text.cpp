/*
 * Turns the story's figures into Polish text, either as name and value pairs or as one short line.
 * Both share the formatting of minutes, while only the pairs spell out the ways to an ending with
 * counted nouns. An ending of 0 in a path stands for none reached, and both forms test for it.
 */
#include "check/stats_text.h"

#include <cstdio>

namespace talevorn::check {
namespace {

// The Polish forms of a counted noun: 1 zdarzenie, 2 zdarzenia, 5 zdarzeń.
std::string Counted(std::int64_t n, const char* one, const char* few, const char* many) {
  // The last two digits set 12 to 14 apart: 22 and 102 take the form few, 12 and 112 take many. So
  // does 21, as the form one is for exactly 1.
  const std::int64_t tens = n % 100;
  const char* form = many;
  if (n == 1) {
    form = one;
  } else if (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) {
    form = few;
  }
  return std::to_string(n) + " " + form;
}

std::string Events(std::int64_t n) { return Counted(n, "zdarzenie", "zdarzenia", "zdarzeń"); }
std::string Words(std::int64_t n) { return Counted(n, "słowo", "słowa", "słów"); }

// Minutes with one decimal, a decimal comma.
std::string Minutes(double minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", minutes);
  std::string shown = text;
  // A locale whose decimal mark is not a point leaves nothing to replace here.
  if (const std::size_t point = shown.find('.'); point != std::string::npos) shown[point] = ',';
  return shown + " min";
}

std::string Way(const EndingPath& path) {
  if (path.ending == 0) return "żadne zakończenie nie jest osiągalne";
  return Events(path.events) + ", " + Words(path.words) + " (do zdarzenia " + std::to_string(path.ending) + ")";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StatsLines(const StoryStats& stats) {
  std::vector<std::pair<std::string, std::string>> lines{
      {"Zdarzenia", std::to_string(stats.events)},
      {"Opcje", std::to_string(stats.options)},
      {"Zakończenia", std::to_string(stats.endings)},
      {"Słowa", std::to_string(stats.words)},
      {"Czas czytania", Minutes(stats.ReadingMinutes())},
      {"Najkrótsza droga do zakończenia", Way(stats.shortest)},
      {"Najdłuższa droga do zakończenia", Way(stats.longest)},
  };
  // Shown only when there are some; otherwise the list has seven lines.
  if (stats.undecidedEndings > 0) {
    lines.emplace_back("Zakończenia nierozstrzygnięte", std::to_string(stats.undecidedEndings));
  }
  return lines;
}

std::string StatsSummary(const StoryStats& stats) {
  std::string summary = "Opcji: " + std::to_string(stats.options) + ", zakończeń: " + std::to_string(stats.endings) +
                        ", słów: " + std::to_string(stats.words) + ", czytanie: " + Minutes(stats.ReadingMinutes());
  if (stats.shortest.ending != 0) {
    summary += ", do zakończenia: " + std::to_string(stats.shortest.events);
    // One number is enough when both ways have as many events, even if their words differ.
    if (stats.longest.events != stats.shortest.events) summary += "–" + std::to_string(stats.longest.events);
    summary += " zdarzeń";
  }
  return summary;
}

}  // namespace talevorn::check
