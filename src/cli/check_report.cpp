/*
 * Turns one check finding into a line of text, putting the event and option it concerns, with a
 * short quote of their texts where allowed, before the finding's own wording.
 */
#include "cli/check_report.h"

#include "check/finding_text.h"
#include "cli/text_wrap.h"
#include "model/story.h"

namespace talevorn::cli {

using check::Finding;

namespace {

constexpr std::size_t kQuotedBytes = 30;

std::string Quoted(const std::string& text, const ReplacingRecoder& storyToUtf8) {
  if (text.empty()) return "";
  bool cut = false;
  // Cut while still in the story's own bytes, so kQuotedBytes limits story bytes and not the
  // length of the UTF-8 result.
  const std::string start = TextStart(PrintableText(text, false), kQuotedBytes, &cut);
  return " „" + storyToUtf8(start) + (cut ? "…”" : "”");
}

std::string Place(const Finding& f, bool withTexts, const ReplacingRecoder& storyToUtf8) {
  std::string place = "Zdarzenie " + std::to_string(f.event);
  if (f.option == 0) {
    if (withTexts) place += Quoted(EventTexts(f.event, 0), storyToUtf8);
  } else {
    place += ", opcja " + std::to_string(f.option);
    if (withTexts) place += Quoted(EventTexts(f.event, f.option), storyToUtf8);
  }
  return place + ": ";
}

}  // namespace

std::string FindingLine(const Finding& f, bool withTexts, const ReplacingRecoder& storyToUtf8) {
  const std::string text = check::FindingText(f);
  // A finding whose event number is not a stored event gets no place.
  return IsStoredEvent(f.event) ? Place(f, withTexts, storyToUtf8) + text : text;
}

}  // namespace talevorn::cli
