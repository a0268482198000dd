/*
 * Builds the Polish wording of a finding from its problem and the few fields that problem uses.
 * FindingText chooses the sentence, and for an option that is never offered it appends the clause
 * WhyNeverOffered chooses by blocker. The meaning of f.value depends on the problem: an event, a
 * byte, a field's number or a count.
 */
#include "check/finding_text.h"

#include <array>
#include <cstdio>

namespace talevorn::check {
namespace {

// Begins with a comma because it is joined directly to the byte, as in "tekst ma bajt 0x1A,
// którego plik gry nie przeniesie".
constexpr const char* kUncarried = ", którego plik gry nie przeniesie";

std::string Hex(std::int32_t byte) {
  // A byte needs five characters with the closing NUL: 13 becomes "0x0D". A wider value is cut to
  // seven characters by snprintf.
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
  return text;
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
      return FieldName(f.field) + " wymaga zdarzenia " + value + ", do którego żadna gra nie dojdzie";
    case Blocker::RequiresNothing:
      return FieldName(f.field) + " wymaga zdarzenia " + value + ", którego nie ma";
    case Blocker::NeverTogether:
      return "jej warunki nie spełniają się razem w żadnej grze, która tu dochodzi";
    case Blocker::None:
      // Leaves the switch for the general sentence below. Without a default label, compilers can
      // warn when a new blocker has no wording.
      break;
  }
  return "jej warunki nigdy się nie spełnią";
}

}  // namespace

std::string FieldName(int field) {
  // The empty entry 0 lets fields 1 to 5 index the array directly. Any field outside 0..5 makes
  // at() throw, a negative one too, since the cast turns it into a huge index.
  static const std::array<const char*, 6> names{"", "Prawda 1", "Prawda 2", "Prawda 3", "Fałsz", "Cel"};
  return names.at(static_cast<std::size_t>(field));
}

std::string FindingText(const Finding& f) {
  const std::string value = std::to_string(f.value);
  switch (f.problem) {
    case Problem::CountOutOfRange:
      return "Liczba zdarzeń " + value + " leży poza zakresem 0..10000";
    case Problem::Unreachable:
      return f.unreached == Unreached::NoChain
                 ? "żaden ciąg opcji nie prowadzi tu od zdarzenia 1"
                 : "żadna gra tu nie dojdzie: każdy ciąg opcji od zdarzenia 1 wymaga zdarzenia, które się "
                   "nie wydarzyło, albo wyklucza takie, które już się wydarzyło";
    case Problem::DroppedOnSave:
      return "ma tylko liczby ujemne, a leży za ostatnim użytym zdarzeniem " + value +
             ", więc „Zapisz” go nie zapisze";
    case Problem::UncarriedByte:
      // Option 0 stands for the event's own text, any other for an option's caption.
      return std::string(f.option == 0 ? "tekst" : "podpis") + " ma bajt " + Hex(f.value) + kUncarried;
    case Problem::NumberOutOfRange:
      return "pole " + FieldName(f.field) + " = " + value + " leży poza zakresem 1..10000 (0 = brak)";
    case Problem::NeverOffered:
      return "nigdy nie będzie oferowana, bo " + WhyNeverOffered(f);
    case Problem::EmptyTarget:
      return "prowadzi do zdarzenia " + value + ", które nie ma tekstu ani opcji";
    case Problem::DeadEnd:
      return "ślepy zaułek, żadnej opcji nie da się tu wybrać";
    case Problem::TitleByte:
      return "Tytuł ma bajt " + Hex(f.value) + kUncarried;
    case Problem::AuthorByte:
      return "Autor ma bajt " + Hex(f.value) + kUncarried;
    case Problem::Undecided:
      // The count follows a colon, so the Polish noun need not change its form to agree with it.
      return "Zdarzeń nierozstrzygniętych w granicach przeszukiwania: " + value;
  }
  return {};
}

}  // namespace talevorn::check
