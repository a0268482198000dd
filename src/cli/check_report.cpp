#include "cli/check_report.h"

#include <array>
#include <cstdio>

#include "cli/text_wrap.h"
#include "model/story.h"

namespace talevorn::cli {

using check::Blocker;
using check::Finding;
using check::Problem;

namespace {

constexpr std::size_t kQuotedBytes = 30;
constexpr const char* kUncarried = ", którego plik gry nie przeniesie";

std::string FieldName(int field) {
  static const std::array<const char*, 6> names{"",         "Prawda 1", "Prawda 2",
                                                "Prawda 3", "Fałsz",    "Cel"};
  return names.at(field);
}

std::string Hex(std::int32_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
  return text;
}

std::string Quoted(const std::string& text, const ReplacingRecoder& storyToUtf8) {
  if (text.empty()) return "";
  bool cut = false;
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

std::string WhyNeverOffered(const Finding& f) {
  const std::string value = std::to_string(f.value);
  switch (f.blocker) {
    case Blocker::NoCaption:
      return "nie ma podpisu";
    case Blocker::ExcludesItself:
      return "Fałsz wskazuje to samo zdarzenie";
    case Blocker::ExcludesStart:
      return "Fałsz wskazuje zdarzenie 1, które zawsze już się wydarzyło";
    case Blocker::RequiresExcluded:
      return FieldName(f.field) + " i Fałsz wskazują to samo zdarzenie " + value;
    case Blocker::RequiresUnreached:
      return FieldName(f.field) + " wymaga zdarzenia " + value + ", do którego nic nie prowadzi";
    case Blocker::RequiresNothing:
      return FieldName(f.field) + " wymaga zdarzenia " + value + ", którego nie ma";
    case Blocker::None:
      break;
  }
  return "jej warunki nigdy się nie spełnią";
}

}  // namespace

std::string FindingLine(const Finding& f, bool withTexts, const ReplacingRecoder& storyToUtf8) {
  const std::string value = std::to_string(f.value);
  switch (f.problem) {
    case Problem::CountOutOfRange:
      return "Liczba zdarzeń " + value + " leży poza zakresem 0..10000";
    case Problem::Unreachable:
      return Place(f, withTexts, storyToUtf8) + "żaden ciąg opcji nie prowadzi tu od zdarzenia 1";
    case Problem::UncarriedByte:
      return Place(f, withTexts, storyToUtf8) + (f.option == 0 ? "tekst" : "podpis") + " ma bajt " +
             Hex(f.value) + kUncarried;
    case Problem::NumberOutOfRange:
      return Place(f, withTexts, storyToUtf8) + "pole " + FieldName(f.field) + " = " + value +
             " leży poza zakresem 1..10000 (0 = brak)";
    case Problem::NeverOffered:
      return Place(f, withTexts, storyToUtf8) + "nigdy nie będzie oferowana, bo " +
             WhyNeverOffered(f);
    case Problem::EmptyTarget:
      return Place(f, withTexts, storyToUtf8) + "prowadzi do zdarzenia " + value +
             ", które nie ma tekstu ani opcji";
    case Problem::DeadEnd:
      return Place(f, withTexts, storyToUtf8) + "ślepy zaułek, żadnej opcji nie da się tu wybrać";
    case Problem::TitleByte:
      return "Tytuł ma bajt " + Hex(f.value) + kUncarried;
    case Problem::AuthorByte:
      return "Autor ma bajt " + Hex(f.value) + kUncarried;
  }
  return {};
}

}  // namespace talevorn::cli
