/*
 * Holds the Polish texts that --help and usage errors print. Their first lines are data as well as
 * prose: UsageLine in commands.cpp counts lines from the top of a text, cuts the chosen one at the
 * program's name and shows it after a misuse. Usage lines therefore have to stay first, with no
 * blank line among them, in the order in which CheckForm and PublishForm number them. Help adds no
 * line break of its own, so each text ends with one.
 */
#pragma once

// The program's --help texts, in UTF-8.

namespace talevorn::cli {

// The first line is what a usage error shows when no command could be found, followed by
// kUsageHint. The limit of 2000000 states is written out here, in kCheckHelp and in kPathHelp, so
// a new value has to reach all three. A command added to kCommands needs its lines here by hand,
// as nothing builds this list from the table.
inline constexpr const char* kMainHelp =
    "Użycie: talevorn-cli POLECENIE ...\n"
    "\n"
    "Sprawdza, publikuje, odtwarza, mierzy i rysuje opowieści Talevorn.\n"
    "\n"
    "Polecenia:\n"
    "  check --project PLIK   sprawdza projekt (albo --game PLIK: plik gry)\n"
    "  publish PROJEKT GRA    zapisuje projekt jako plik gry\n"
    "  publish --html OPOWIEŚĆ STRONA\n"
    "                         zapisuje opowieść jako stronę WWW do gry w przeglądarce\n"
    "  play [--from N] GRA    gra w terminalu (od zdarzenia N)\n"
    "  path OPOWIEŚĆ N        wypisuje najkrótszą drogę od zdarzenia 1 do N\n"
    "  stats OPOWIEŚĆ         wypisuje statystykę opowieści\n"
    "  map [--no-labels] --project PLIK\n"
    "                         wypisuje mapę opowieści w języku DOT (Graphviz)\n"
    "\n"
    "check, path, stats i play --from przeszukują gry opowieści w granicy\n"
    "2000000 stanów; --states N zmienia tę granicę.\n"
    "\n"
    "Opcje mogą stać przed plikami i po nich; -- kończy opcje, więc po nim\n"
    "może stać plik o nazwie zaczynającej się od -.\n"
    "\n"
    "Opis polecenia: talevorn-cli POLECENIE --help\n"
    "Wersja programu: talevorn-cli --version\n";

// After getopt's own message about a wrong option.
inline constexpr const char* kUsageHint = "Napisz „talevorn-cli --help”, aby poznać polecenia.\n";

inline constexpr const char* kCheckHelp =
    "Użycie: talevorn-cli check --project PLIK\n"
    "        talevorn-cli check --game PLIK\n"
    "\n"
    "Czyta plik jako projekt (--project) albo jako plik gry (--game), tak jak\n"
    "edytor, i wypisuje po jednym wierszu każdą usterkę z numerem zdarzenia\n"
    "i opcji:\n"
    "  - opcje prowadzące do zdarzenia bez tekstu i bez opcji,\n"
    "  - zdarzenia, do których nie dojdzie żadna gra od zdarzenia 1: bo nie\n"
    "    prowadzi do nich żaden ciąg opcji albo każdy zamykają warunki,\n"
    "  - opcje, które nigdy nie będą oferowane, z powodem,\n"
    "  - liczby spoza zakresu 1..10000 (0 oznacza brak),\n"
    "  - zdarzenia z samymi liczbami ujemnymi za ostatnim użytym, których\n"
    "    „Zapisz” nie zapisze,\n"
    "  - teksty z bajtami, których plik gry nie przeniesie,\n"
    "  - ślepe zaułki: osiągalne zdarzenia z podpisami opcji, w których żadna\n"
    "    opcja prowadząca dalej nie może być oferowana.\n"
    "Zakończenie, czyli zdarzenie bez podpisów opcji, nie jest usterką.\n"
    "Sprawdzenie jest dokładne: przeszukuje gry według tego, które zdarzenia\n"
    "już się wydarzyły. Gdy opowieść wymaga więcej, niż pozwala granica\n"
    "przeszukiwania (2000000 stanów, --states N ją zmienia), ostatni wiersz\n"
    "podaje liczbę zdarzeń nierozstrzygniętych.\n"
    "Dla pliku gry wypisuje tylko numery, nigdy tekstów.\n"
    "\n"
    "Kod wyjścia: 0, gdy nic nie znaleziono, 1, gdy są usterki, 3, gdy usterek\n"
    "nie ma, ale zostały zdarzenia nierozstrzygnięte, 2, gdy pliku nie da się\n"
    "przeczytać (z komunikatem edytora, np. „File not found.”).\n";

// Unlike check, this command describes its format option as optional: las.prj counts as a project
// by its extension, and a file with another ending counts as a game when its first line is a
// single dot. kStatsHelp refers to this text for that rule, so the description has to stay here.
inline constexpr const char* kPathHelp =
    "Użycie: talevorn-cli path OPOWIEŚĆ N\n"
    "\n"
    "Wypisuje najkrótszą drogę od zdarzenia 1 do zdarzenia N: numery zdarzeń\n"
    "rozdzielone spacjami, każde kolejne osiągnięte opcją, którą gra w tym\n"
    "miejscu oferuje; odtwarzacz, wybierając te opcje, dojdzie do N. OPOWIEŚĆ\n"
    "to projekt albo plik gry (--project albo --game; bez nich rodzaj poznaje\n"
    "się po rozszerzeniu .prj albo .gra, a przy innej nazwie po pierwszym\n"
    "wierszu, który w pliku gry jest samą kropką).\n"
    "\n"
    "Kod wyjścia: 0 z drogą, 1, gdy do N nie dojdzie żadna gra (z powodem),\n"
    "3, gdy przeszukiwanie wyczerpało swoją granicę („nierozstrzygnięte”;\n"
    "--states N zmienia granicę 2000000 stanów),\n"
    "2, gdy pliku nie da się przeczytać albo N nie leży w 1..10000.\n";

// The longest way is the shortest way to the farthest ending, so a story with loops still has a
// finite one: with endings 4 and 9 events away, the two ways have 4 and 9 events. At 200 words a
// minute, 1000 words give 5 minutes.
inline constexpr const char* kStatsHelp =
    "Użycie: talevorn-cli stats OPOWIEŚĆ\n"
    "\n"
    "Wypisuje statystykę opowieści, po jednej wielkości w wierszu: zdarzenia,\n"
    "opcje z podpisem, zakończenia (zdarzenia bez podpisów opcji), słowa\n"
    "w tekstach i podpisach (liczone jak w sprawdzaniu pisowni, bez liczb),\n"
    "czas czytania przy 200 słowach na minutę, oraz najkrótszą i najdłuższą\n"
    "drogę od zdarzenia 1 do zakończenia w zdarzeniach i słowach (tekstów\n"
    "zdarzeń i podpisów wybranych opcji): najkrótsza prowadzi do najbliższego\n"
    "zakończenia, najdłuższa jest najkrótszą drogą do najdalszego. OPOWIEŚĆ\n"
    "jak w poleceniu path.\n"
    "\n"
    "Kod wyjścia: 0 po wypisaniu, 2, gdy pliku nie da się przeczytać.\n";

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

// play refuses --project and --game alike, so the usage line names no format. Restart goes back to
// event 1 even after --from 5, and the end of input counts as q, so a piped list of option numbers
// needs no closing command.
inline constexpr const char* kPlayHelp =
    "Użycie: talevorn-cli play [--from N] GRA\n"
    "\n"
    "Gra w pliku gry w terminalu. Z --from N gra zaczyna się w zdarzeniu N,\n"
    "a wydarzyły się zdarzenia najkrótszej drogi do niego (jak w poleceniu\n"
    "path); gdy takiej drogi nie ma, tylko samo N. Restart wraca do zdarzenia 1.\n"
    "Wpisz numer opcji, aby ją wybrać, albo polecenie:\n"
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

// --project has to be given although it is the only format taken, because Map asks OneFormat for
// it. --no-labels leaves out the captions of edges only; the nodes keep their numbers and the
// start of their texts.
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
