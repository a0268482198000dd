// Writes the sample story "Las Szeptów" as a project file: las-example PATH.
// The story is short but uses what the format offers: conditions on events
// that must and must not have happened, a dead end and state saving.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <stdexcept>

#include "cli/text_encoding.h"
#include "files/project_file.h"
#include "model/story.h"

namespace {

// One choice offered under an event. Zero in either condition field means that condition is not
// used. In event 1, {0, 2, 2} offers picking up the shiny object only until event 2 has happened
// and then leads to event 2, so the key can be taken once.
struct Option {
  const char* caption;
  // Event that must already have happened for the option to be offered. The padlock in event 7 has
  // 2 here, so it opens only after the key was found.
  std::int32_t trueEvent = 0;
  // Event that must not have happened yet. Setting it to the same number as target makes a
  // one-time option, as with the soup {0, 10, 10} in event 5.
  std::int32_t falseEvent = 0;
  // Number of the event to go to. Nothing here checks that it exists, so renumbering an event
  // means updating each target and condition that names it.
  std::int32_t target = 0;
};

struct Event {
  std::int32_t number;
  const char* text;
  // The list does not own its options; it refers to a backing array. That array lasts as long as
  // kStory because the list is initialized directly inside a static object. An Event built in a
  // function and returned would be left with a dangling list.
  std::initializer_list<Option> options;
};

// The ending, event 17, has an empty option list and needs three earlier events: 2 (key) to open
// the tower, 13 (lantern) to climb it and 9 (forest's name) to speak at the top. One full route is
// 1, 2, 1, 3, 5, 9, 3, 8, 13, 3, 1, 4, 7, 11, 15, 17. Check that such a route remains after
// changing a condition.
const Event kStory[] = {
    {1,
     "Budzisz się na wilgotnym mchu pod starym dębem. Zapada zmierzch, a między drzewami snuje się "
     "mgła. Nie pamiętasz, jak tu trafiłeś. Na północ biegnie wąska ścieżka, od wschodu dochodzi "
     "szum strumienia, a między korzeniami dębu coś błyszczy.",
     {{"Podnieś błyszczący przedmiot", 0, 2, 2},
      {"Idź ścieżką na północ", 0, 0, 3},
      {"Idź w stronę strumienia", 0, 0, 4}}},
    {2,
     "Między korzeniami leży stary mosiężny klucz, zielony od śniedzi. Chowasz go do kieszeni. "
     "Może otwiera coś w tym lesie?",
     {{"Wróć pod dąb", 0, 0, 1}}},
    {3,
     "Ścieżka wije się między świerkami i dochodzi do rozwidlenia. Po lewej w oknie chaty pali się "
     "światło, po prawej ścieżka znika w gęstych zaroślach.",
     {{"Skręć w lewo, do chaty", 0, 0, 5},
      {"Skręć w prawo, w zarośla", 0, 0, 8},
      {"Wróć pod dąb", 0, 0, 1}}},
    {4,
     "Strumień jest płytki, ale rwący. Na drugim brzegu wznosi się stara kamienna wieża. Tuż przed "
     "tobą z wody wystają śliskie kamienie, a w dole strumienia woda rozlewa się szerzej.",
     {{"Przejdź po kamieniach", 0, 0, 6},
      {"Poszukaj brodu w dole strumienia", 0, 0, 7},
      {"Wróć pod dąb", 0, 0, 1}}},
    {5,
     "Chata jest mała i krzywa, z komina unosi się dym. Drzwi otwiera ci siwa zielarka. "
     "– Zgubiłeś się, dziecko? – pyta. – Ten las nie wypuszcza nikogo, kto nie zna jego imienia.",
     {{"Zapytaj o imię lasu", 0, 0, 9},
      {"Poproś o coś do jedzenia", 0, 10, 10},
      {"Podaruj zielarce gałązkę bzu", 20, 21, 21},
      {"Wyjdź i wróć na rozwidlenie", 0, 0, 3}}},
    {6,
     "Stawiasz stopę na pierwszym kamieniu, potem na drugim. Trzeci obraca się pod tobą i wpadasz "
     "do lodowatej wody. Nurt porywa cię w ciemność.",
     {{"Otwórz oczy", 0, 0, 19}}},
    {7,
     "W dole strumienia woda jest szeroka i płytka. Przechodzisz na drugi brzeg suchą stopą "
     "i stajesz przed wieżą. Okute żelazem drzwi zamyka wielka kłódka.",
     {{"Otwórz kłódkę mosiężnym kluczem", 2, 0, 11},
      {"Obejdź wieżę dookoła", 0, 0, 12},
      {"Wróć przez bród", 0, 0, 4}}},
    {8,
     "Przedzierasz się przez jeżyny na małą polanę. Na jej środku śpi ogromny szary wilk. Obok, "
     "na ściętym pniu, ktoś zostawił zapaloną latarnię.",
     {{"Weź latarnię po cichu", 0, 13, 13},
      {"Pogłaszcz wilka", 21, 16, 16},
      {"Cofnij się na rozwidlenie", 0, 0, 3}}},
    {9,
     "Zielarka długo milczy, wpatrzona w ogień. – To Las Szeptów – mówi wreszcie. – Wypowiedz "
     "jego imię na szczycie wieży, a wypuści cię do domu.",
     {{"Podziękuj i wyjdź na rozwidlenie", 0, 0, 3}}},
    {10,
     "Zielarka stawia przed tobą miskę gorącej zupy grzybowej i pajdę chleba. Pierwszy raz od "
     "przebudzenia robi ci się ciepło.",
     {{"Podziękuj za posiłek", 0, 0, 5}}},
    {11,
     "Klucz zgrzyta w zamku i kłódka spada w trawę. W środku wieży panuje ciemność, a kręte "
     "schody giną gdzieś w górze.",
     {{"Wejdź po omacku na górę", 0, 13, 14},
      {"Oświetl schody latarnią", 13, 0, 15},
      {"Wyjdź z wieży", 0, 0, 7}}},
    {12,
     "Za wieżą rośnie kępa dzikiego bzu. W murze widać wąską szczelinę, przez którą słychać wiatr "
     "hulający po schodach.",
     {{"Zerwij gałązkę bzu", 0, 20, 20}, {"Wróć przed drzwi wieży", 0, 0, 7}}},
    {13,
     "Skradasz się do pnia i zdejmujesz latarnię. Wilk strzyże uchem, ale śpi dalej. W latarni "
     "równo pali się płomień.",
     {{"Wróć na rozwidlenie", 0, 0, 3}}},
    {14,
     "Po omacku wspinasz się po śliskich stopniach. W połowie drogi jeden z nich kruszy się pod "
     "twoją stopą i zsuwasz się na sam dół, obijając sobie kolana.",
     {{"Podnieś się", 0, 0, 11}}},
    {15,
     "W świetle latarni widzisz każdy stopień i omijasz te, które się kruszą. Po długiej "
     "wspinaczce wychodzisz na szczyt wieży. Nad lasem wisi księżyc, a wiatr niesie szept tysięcy "
     "liści.",
     {{"Wypowiedz imię lasu", 9, 0, 17},
      {"Zawołaj o pomoc", 0, 0, 18},
      {"Zejdź na dół", 0, 0, 11}}},
    {16,
     "Wilk otwiera jedno oko, obwąchuje zioła w twojej dłoni i zasypia z powrotem, spokojny jak "
     "pies przy kominku.",
     {{"Wróć na rozwidlenie", 0, 0, 3}}},
    {17,
     "Mówisz cicho: Las Szeptów. Szepty milkną, mgła opada, a spomiędzy drzew wyłania się jasna "
     "droga, która prowadzi prosto do twojej wioski. Las cię wypuścił. Koniec.",
     {}},
    {18,
     "Twoje wołanie niesie się daleko nad drzewami, ale odpowiada ci tylko wycie wilka i szum "
     "liści. Nikt nie przyjdzie ci z pomocą.",
     {{"Pomyśl, co dalej", 0, 0, 15}}},
    {19,
     "Budzisz się znowu na mchu pod starym dębem, przemoczony do suchej nitki. Czy to był tylko "
     "sen? Mgła jest gęstsza niż przedtem.",
     {{"Wstań", 0, 0, 1}}},
    {20,
     "Zrywasz gałązkę pachnącego bzu i zatykasz ją za pas.",
     {{"Wróć przed drzwi wieży", 0, 0, 7}}},
    {21,
     "Zielarka wącha kwiaty i uśmiecha się po raz pierwszy. – Dawno nikt mi niczego nie "
     "podarował – mówi i wręcza ci pęczek suszonych ziół. – Wilki je lubią. Będą ci przychylne.",
     {{"Podziękuj i wyjdź na rozwidlenie", 0, 0, 3}}},
};

// Recodes one UTF-8 string for the story and throws if a character was lost. A replaced character
// shows up as an extra '?', so the counts before and after are compared. Testing for a mere '?'
// would reject event 2, whose text ends in a real question mark. Counting bytes works on the UTF-8
// side because no multi-byte sequence contains the '?' byte.
std::string Ansi(const talevorn::cli::ReplacingRecoder& toAnsi, const char* utf8) {
  std::string text = toAnsi(utf8);
  // Every character of the story must have its Windows-1250 byte.
  if (std::count(text.begin(), text.end(), '?') !=
      std::count(utf8, utf8 + std::strlen(utf8), '?')) {
    // The message quotes the UTF-8 source, where the offending character is still readable.
    throw std::runtime_error(std::string("no Windows-1250 form for: ") + utf8);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: las-example PROJECT\n");
    return 2;
  }
  using namespace talevorn;
  try {
    const cli::ReplacingRecoder toAnsi(cli::kUtf8, cli::kStoryCodeset);
    // The story tables are global state, so they are emptied before being filled.
    ClearStory();
    for (const Event& event : kStory) {
      // Slot 0 holds the event's own text; option captions start at slot 1.
      EventTexts(event.number, 0) = Ansi(toAnsi, event.text);
      int k = 0;
      for (const Option& option : event.options) {
        // Incremented before use so the first caption does not overwrite the event text in slot 0.
        // Event 5, with four options, fills slots 1 to 4.
        ++k;
        EventTexts(event.number, k) = Ansi(toAnsi, option.caption);
        EventNumbers(event.number, k, TrueEvent1) = option.trueEvent;
        EventNumbers(event.number, k, FalseEvent) = option.falseEvent;
        EventNumbers(event.number, k, TargetEvent) = option.target;
      }
    }
    // Has to follow the loop, since the last used event is known only once the tables are filled.
    EventCount = LastUsedEvent();
    // Title and author are recoded before the call starts, so a character that cannot be converted
    // anywhere in the story throws before any writing begins.
    WriteProjectFile(argv[1], Ansi(toAnsi, "Las Szeptów"), Ansi(toAnsi, "Zespół Talevorn"), true);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "las-example: %s\n", failure.what());
    // Same exit status as wrong usage; only the text on stderr tells the two apart.
    return 2;
  }
  return 0;
}
