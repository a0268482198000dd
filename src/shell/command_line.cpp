/*
 * Sorts the command line's words in two: those the toolkit claims go to toolkitArgs, the rest are
 * parsed by getopt_long. The result carries either an exit status, so that the caller ends before
 * starting the toolkit, or the toolkit's arguments and at most one file. A wrong option ends the
 * parse at once, while --help and --version only set flags, so help wins when both are given.
 */
#include "shell/command_line.h"

#include <getopt.h>

#include "files/named_file.h"
#include "talevorn_version.h"
#include "toolkit/toolkit_options.h"

namespace talevorn {
namespace {

constexpr const char* kProgramName = "talevorn";
constexpr const char* kUsageLine = "Użycie: talevorn [OPCJA...] [PLIK]\n";
constexpr const char* kHelp =
    "Użycie: talevorn [OPCJA...] [PLIK]\n"
    "\n"
    "Edytor gier tekstowych z wbudowanym graczem.\n"
    "\n"
    "PLIK otwiera się tak, jak otworzyłoby go „Otwórz”: projekt (.prj) do edycji,\n"
    "plik gry (.gra) do gry. Dla innej nazwy decyduje zawartość: plik, którego\n"
    "pierwszy wiersz to sama kropka, jest plikiem gry, każdy inny projektem.\n"
    "Stanu gry (.sav) nie otwiera się z wiersza poleceń, tylko w grze.\n"
    "\n"
    "Opcje:\n"
    "  -h, --help     wypisuje ten opis i kończy\n"
    "      --version  wypisuje wersję programu i kończy\n"
    "Opcje biblioteki Qt, np. -platform offscreen, działają jak w innych\n"
    "programach Qt.\n";

// 256 lies above the single-byte characters, so --version cannot clash with a short option.
enum : int { kHelpOption = 'h', kVersionOption = 256 };

StartUp Ended(int status) { return {.exitStatus = status, .toolkitArgs = {}, .file = {}}; }

}  // namespace

StartUp ReadCommandLine(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  StartUp start;
  start.toolkitArgs.push_back(argv.empty() ? kProgramName : argv[0]);
  // getopt sees the program's own words; its messages name the program.
  std::vector<std::string> own{kProgramName};
  // After a -- no word is offered to the toolkit, so a file name starting with a dash stays a file
  // name.
  bool ended = false;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const int words = ended ? 0 : tk::ToolkitOptionWords(argv[i]);
    if (words == 0) {
      ended = ended || argv[i] == "--";
      own.push_back(argv[i]);
      continue;
    }
    // The inner loop leaves i past the option's last word and the outer loop adds one more, hence
    // the step back. If an option takes the two words at 1 and 2, i reaches 3 and returns to 2.
    for (int w = 0; w < words && i < argv.size(); ++w, ++i) start.toolkitArgs.push_back(argv[i]);
    --i;
  }

  const option options[] = {{"help", no_argument, nullptr, kHelpOption},
                            {"version", no_argument, nullptr, kVersionOption},
                            {nullptr, 0, nullptr, 0}};
  // These pointers lead into the strings of own, which must not change while words is in use.
  std::vector<char*> words;
  for (std::string& word : own) words.push_back(word.data());
  words.push_back(nullptr);
  const int count = static_cast<int>(own.size());
  optind = 0;  // a full start, whatever an earlier call left
  opterr = 1;
  bool help = false, version = false;
  for (int got; (got = getopt_long(count, words.data(), "h", options, nullptr)) != -1;) {
    if (got == kHelpOption) {
      help = true;
    } else if (got == kVersionOption) {
      version = true;
    } else {
      err << kUsageLine;
      return Ended(kExitUsage);
    }
  }
  if (help) {
    out << kHelp;
    return Ended(0);
  }
  if (version) {
    out << kProgramName << ' ' << TALEVORN_VERSION << '\n';
    return Ended(0);
  }
  // getopt_long leaves the words that are not options from optind on, so this counts the files
  // named.
  if (count - optind > 1) {
    err << kProgramName << ": otwiera się jeden plik naraz\n" << kUsageLine;
    return Ended(kExitUsage);
  }
  if (optind < count) {
    start.file = words[static_cast<std::size_t>(optind)];
    if (IsStateFileName(start.file)) {
      // The empty editor starts all the same.
      err << kProgramName << ": " << start.file
          << ": to jest stan gry; otwórz grę, a w niej „Otwórz”, aby go wczytać.\n";
      start.file.clear();
    }
  }
  return start;
}

}  // namespace talevorn
