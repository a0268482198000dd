#include "help/help_window.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "talevorn_version.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

TForm3* Form3 = nullptr;

namespace {

// One line of the text box per entry; some end in a blank that belongs to them.
constexpr const char* kHelpLines[] = {
    "Witam wszystkich w programie Talevorn " TALEVORN_VERSION ". ",
    "Jest to edytor gier tekstowych. Obsługa ",
    "programu jest bardzo prosta. ",
    "",
    "W polu tekstowym w górnym lewym rogu ",
    "wpisujemy tekst przypisany do danego ",
    "zdarzenia. Numer tego zdarzenia określamy w ",
    "górnym prawym rogu. W grze może być",
    "maksymalnie 9999 zdarzeń. Określamy tam ",
    "również, czy gracz będzie mógł zapisać stan ",
    "gry. Poniżej podajemy informacje o tytule i ",
    "autorze gry. W lewym dolnym rogu znajduje się",
    "8 pól edycyjnych, do których wpisujemy ",
    "dostępne możliwości dla danego zdarzenia. ",
    "W prawym dolnym rogu ustalamy warunki ",
    "pojawienia się danej możliwości oraz numer",
    "zdarzenia docelowego. ",
    "",
    "Mamy 3 kolumny oznaczone jako prawda. ",
    "Wpisujemy do nich numery zdarzeń. Dana",
    "możliwość pojawi się, jeżeli te zdarzenia miały ",
    "już miejsce. Przydaje się to wtedy, gdy na",
    "przykład dowiedzieliśmy się od kogoś czegoś ",
    "ważnego poprzez rozmowę i możemy teraz ",
    "wykonać jakąś dodatkową czynność. Może to ",
    "się przydać również wtedy, gdy znajdziemy ",
    "jakiś przedmiot i możemy go gdzieś użyć. Obok ",
    "mamy 1 kolumnę oznaczoną jako fałsz. Dana",
    "możliwość pojawi się, jeżeli zdarzenie tam",
    "wpisane nie miało miejsca. Przydaje się to",
    "wówczas, gdy dane zdarzenie może się stać",
    "tylko raz, na przykład znalezienie jakiejś rzeczy,",
    "albo wykonanie czegoś nieodwracalnego.",
    "Ostatnia kolumna to numer zdarzenia",
    "docelowego. Wpisujemy tam numer zdarzenia,",
    "które ma nastąpić po wybraniu danej ",
    "możliwości.",
    "",
    "Zapis pliku w edytorze wykonuje się w dwóch",
    "formatach, w formacie projektu i gry. Projekt",
    "możemy dowolnie otwierać i zapisywać,",
    "natomiast grę możemy tylko zapisać. Przy",
    "otwarciu formatu gry automatycznie zostaje ona",
    "uruchomiona i można grać. W ten sposób",
    "właśnie zawsze będziemy odpalać zrobione",
    "przez nas gry. Dzięki formatowi gry nikt nie",
    "pozna naszego projektu, bo będzie mógł tylko",
    "zagrać.",
    "",
    "Gry, które zostaną przeze mnie zrobione, będę ",
    "zamieszczał na swojej prywatnej stronie",
    "http://www.example.org/talevorn/. Jednocześnie",
    "namawiam wszystkich do przesyłania mi",
    "zrobionych przez siebie gier w formacie gry,",
    "żebym mógł zamieścić je na stronie. Gry proszę",
    "przesyłać na moją skrzynkę pocztową",
    "talevorn@example.org.",
    "",
    "Dobrej zabawy!!!",
};

std::string HelpText() {
  std::string text;
  for (std::size_t i = 0; i < std::size(kHelpLines); ++i) {
    if (i > 0) text += "\r\n";
    text += kHelpLines[i];
  }
  return tk::Ansi(text);
}

}  // namespace

TForm3::TForm3()
    : tk::Form("Form3", 335, 406),
      Memo1(*this, "Memo1", 16, 16, 305, 329),
      Button1(*this, "Button1", 128, 368, 83, 25, tk::Ansi("Zamknij")) {
  SetCaption(tk::Ansi("Pomoc"));
  SetFont(tk::kWindowFont, tk::kWindowFontHeight);

  Memo1.SetFont(tk::kWindowFont, tk::kControlFontHeight);
  Memo1.SetReadOnly(true);
  Memo1.SetVerticalScrollBar(true);
  Memo1.SetText(HelpText());
  Memo1.SetAccessibleName(tk::Ansi("Pomoc"));

  Button1.SetFont(tk::kWindowFont, tk::kControlFontHeight);
  Button1.OnClick = [this] { Button1Click(); };
  // Esc closes the window as "Zamknij" does, as it closes the overview.
  AddShortcut("Esc", [this] { Button1Click(); });

  SetTabOrder({&Memo1, &Button1});
  OnActivate = [this] { FormActivate(); };
}

void TForm3::Open() {
  CentreOnDesktop();
  Memo1.ScrollToTop();
  Show();
}

// The text box is first in the tab order: it holds the focus, or is about to
// take it as the window comes up, unless the user has tabbed on to
// "Zamknij". The window keeps the focus instead, so no text cursor shows in
// the help text; the box stays enabled for scrolling, selecting and copying.
void TForm3::FormActivate() {
  if (!Button1.Focused()) FocusNoControl();
}

void TForm3::Button1Click() { Close(); }

}  // namespace talevorn
