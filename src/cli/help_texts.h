/*
 * Holds the texts that commands.cpp prints, both as requested help and as the answer to a wrong
 * call. They are printed as they stand, so the closing line end belongs to the text, and a "\n"
 * left out inside would join two lines. Nothing here is generated from the code: command names,
 * switches, ranges and exit codes are repeated by hand and must change together with the handlers.
 */
#pragma once

// The program's --help texts, in UTF-8.

namespace talevorn::cli {

// Also shown when the command is absent or unknown. A new entry in kCommands does not appear here
// until it is added to the list.
inline constexpr const char* kMainHelp =
    "Użycie: talevorn-cli POLECENIE ...\n"
    "\n"
    "Sprawdza, publikuje, odtwarza i rysuje opowieści Talevorn.\n"
    "\n"
    "Polecenia:\n"
    "  check --project PLIK   sprawdza projekt (albo --game PLIK: plik gry)\n"
    "  publish PROJEKT GRA    zapisuje projekt jako plik gry\n"
    "  publish --html OPOWIEŚĆ STRONA\n"
    "                         zapisuje opowieść jako stronę WWW do gry w przeglądarce\n"
    "  play GRA               gra w terminalu\n"
    "  map [--no-labels] --project PLIK\n"
    "                         wypisuje mapę opowieści w języku DOT (Graphviz)\n"
    "\n"
    "Opcje mogą stać przed plikami i po nich; -- kończy opcje, więc po nim\n"
    "może stać plik o nazwie zaczynającej się od -.\n"
    "\n"
    "Opis polecenia: talevorn-cli POLECENIE --help\n"
    "Wersja programu: talevorn-cli --version\n";

// After getopt's own message about a wrong option.
inline constexpr const char* kUsageHint = "Napisz „talevorn-cli --help”, aby poznać polecenia.\n";

// The list puts the checker's problems in the user's words, and the range 1..10000 is written out
// again in FindingLine. The promise to show no texts of a game file rests on Check passing
// !format.plays to FindingLine. Of the four commands, only this one has exit status 1, from
// kExitFindings.
inline constexpr const char* kCheckHelp =
    "Użycie: talevorn-cli check --project PLIK\n"
    "        talevorn-cli check --game PLIK\n"
    "\n"
    "Czyta plik jako projekt (--project) albo jako plik gry (--game), tak jak\n"
    "edytor, i wypisuje po jednym wierszu każdą usterkę z numerem zdarzenia\n"
    "i opcji:\n"
    "  - opcje prowadzące do zdarzenia bez tekstu i bez opcji,\n"
    "  - zdarzenia, do których nie prowadzi żaden ciąg opcji od zdarzenia 1,\n"
    "  - opcje, które nigdy nie będą oferowane,\n"
    "  - liczby spoza zakresu 1..10000 (0 oznacza brak),\n"
    "  - teksty z bajtami, których plik gry nie przeniesie,\n"
    "  - ślepe zaułki: osiągalne zdarzenia, w których nie da się wybrać opcji.\n"
    "Dla pliku gry wypisuje tylko numery, nigdy tekstów.\n"
    "\n"
    "Kod wyjścia: 0, gdy nic nie znaleziono, 1, gdy są usterki, 2, gdy pliku\n"
    "nie da się przeczytać (z komunikatem edytora, np. „File not found.”).\n";

// The rule on the saved state's name follows PageGameId, which drops the folder and whatever
// starts at the last dot: las.html gives las, and las.v2.html would give las.v2. The ban on
// writing over the story is enforced in Publish, before anything is read, and also ends with
// status 2.
inline constexpr const char* kPublishHelp =
    "Użycie: talevorn-cli publish PROJEKT GRA\n"
    "        talevorn-cli publish --html OPOWIEŚĆ STRONA.html\n"
    "\n"
    "Czyta projekt i zapisuje plik gry taki, jaki zapisałby edytor poleceniem\n"
    "„Zapisz” z typem „Gra”: z tytułem, autorem i zapisem stanu gry z projektu.\n"
    "\n"
    "Z --html zapisuje jedną stronę HTML, na której gra się w przeglądarce tak\n"
    "jak w odtwarzaczu, bez innych plików i bez sieci. OPOWIEŚĆ to projekt (.prj)\n"
    "albo plik gry (.gra; przy innej nazwie plik gry poznaje się po pierwszym\n"
    "wierszu z samą kropką). Teksty są na stronie\n"
    "przesunięte jak w pliku gry, co nie jest szyfrowaniem. Stan gry zapisany na\n"
    "stronie należy do gry o nazwie strony bez rozszerzenia (las.html: las), więc\n"
    "pasuje do niego plik .sav odtwarzacza zapisany przy grze las.gra.\n"
    "\n"
    "Plik powstaje w całości albo wcale; GRA nie może być samym projektem,\n"
    "a STRONA samą opowieścią.\n"
    "\n"
    "Kod wyjścia: 0 po zapisie, 2, gdy odczyt albo zapis się nie uda.\n";

// The letters are handled by PlayStory, not by the option parser. Redrawing after a resize depends
// on standard output being a terminal, while reading commands from a pipe depends only on standard
// input.
inline constexpr const char* kPlayHelp =
    "Użycie: talevorn-cli play GRA\n"
    "\n"
    "Gra w pliku gry w terminalu. Wpisz numer opcji, aby ją wybrać, albo polecenie:\n"
    "  r         Restart: od nowa, od zdarzenia 1\n"
    "  o [PLIK]  Otwórz: wczytuje stan gry (gdy gra pozwala zapisywać stan)\n"
    "  s [PLIK]  Zapisz: zapisuje stan gry (gdy gra pozwala zapisywać stan)\n"
    "  q         Koniec\n"
    "Bez pliku po o albo s jego nazwa jest brana z następnego wiersza.\n"
    "Polecenia są czytane ze standardowego wejścia wiersz po wierszu, więc gra\n"
    "działa też w potoku; koniec wejścia działa jak q. Tekst jest łamany do\n"
    "szerokości terminala (COLUMNS albo rozmiar okna; 80 poza terminalem),\n"
    "a po zmianie rozmiaru okna pokazany na nowo w nowej szerokości.\n"
    "\n"
    "Kod wyjścia: 0 po końcu gry, 2, gdy pliku gry nie da się przeczytać.\n";

// --project must be given although no other format is accepted; without it, or with --game, this
// text goes to the error stream with status 2. That keeps it out of the pipes shown in the
// examples, which read the graph from standard output.
inline constexpr const char* kMapHelp =
    "Użycie: talevorn-cli map [--no-labels] --project PLIK\n"
    "\n"
    "Wypisuje opowieść z projektu jako graf w języku DOT (UTF-8): węzeł dla\n"
    "każdego użytego zdarzenia z jego numerem i początkiem tekstu, krawędź dla\n"
    "każdej opcji z jej podpisem, przerywaną, gdy opcja ma warunki. Zdarzenia\n"
    "bez tekstu i opcji, do których prowadzi jakaś opcja, mają węzeł kropkowany.\n"
    "Węzły stoją w rzędach według liczby opcji dzielących je od zdarzenia 1.\n"
    "--no-labels pomija podpisy krawędzi, co przyspiesza rysowanie dużych map.\n"
    "Obrazek SVG:\n"
    "  talevorn-cli map --project las.prj | dot -Tsvg -o las.svg\n"
    "Duża opowieść (tysiące zdarzeń):\n"
    "  talevorn-cli map --no-labels --project las.prj | sfdp -Tsvg -o las.svg\n"
    "\n"
    "Kod wyjścia: 0 po wypisaniu, 2, gdy pliku nie da się przeczytać.\n";

}  // namespace talevorn::cli
