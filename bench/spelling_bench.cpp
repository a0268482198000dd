// A keystroke in the editor's event text holding 20 KB of Polish text, with
// the spelling checking it, on the real widgets (Qt's offscreen platform)
// up to the end of the window updates it caused; its floor is the same
// keystroke in a text box that checks nothing. Beside it, a page of 20 KB of
// words the speller has not seen yet put into the event text, as a move or
// "Otwórz" puts it there.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "editor/editor_window.h"
#include "figure_report.h"
#include "median_timing.h"
#include "offscreen_benchmark.h"
#include "shell/program_windows.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn::bench {
namespace {

constexpr std::size_t kTextBytes = 20 * 1024;
constexpr double kFrameMilliseconds = 16;
constexpr double kPageAimMilliseconds = 50;

// Sentences of an adventure, a few words misspelled, repeated in turn up to 20 KB.
std::string TwentyKilobytes() {
  const char* const sentences[] = {
      "Stoisz na skraju ciemnego lasu, a wiatr szumi w koronach starych drzew. ",
      "Przed tobą wije się wąska ścieżka, zarośnięta paprocią i mchem. ",
      "Gdzieś w oddali słychać wycie wilka i trzask łamanych gałęzi. ",
      "Na pniu siedzi stary żółw, który patrzy na ciebie z zaciekawieniem. ",
      "Możesz pójść w lewo, ku strumieniowi, albo w prawo, ku ruinom zamku. ",
      "W plecaku masz chleb, krzesiwo, linę i mapę narysowaną przez dziadka. ",
      "Księżyc wychodzi zza chmur i oświetla polanę srebrnym blaskiem. ",
      "Strażnik przy bramie pyta o hasło, a ty nie pamiętasz, co mówił kupiec. ",
      "Ksiazka lezy na stole, otwarta na stronie z dziwnym rysunkiem smoka. ",
      "Zastanawiasz sie, czy warto ryzykowac noc w opuszczonej karczmie. ",
  };
  std::string text;
  for (std::size_t i = 0; text.size() < kTextBytes; ++i) text += tk::Ansi(sentences[i % std::size(sentences)]);
  return text;
}

// The same text with a letter pair after every word that no earlier call gave it.
std::string UnseenWords(const std::string& text, int round) {
  const char first = static_cast<char>('b' + round % 20);
  const char second = static_cast<char>('b' + (round / 20) % 20);
  std::string out;
  for (const char c : text) {
    if (c == ' ') out += {first, second};
    out += c;
  }
  return out;
}

// A keystroke as the user makes it, and the window updates it causes.
void TypeKey(QWidget* box, char key) {
  QTest::keyClick(box, key);
  QApplication::processEvents();
}

// Puts the text cursor at the end of the n-th word (counted around the
// text), so that each keystroke makes a word not checked before.
void CursorAfterWord(QPlainTextEdit& box, std::size_t n) {
  const QString text = box.toPlainText();
  std::vector<int> ends;
  for (int i = 1; i < text.size(); ++i) {
    if (text.at(i) == u' ' && text.at(i - 1).isLetter()) ends.push_back(i);
  }
  QTextCursor cursor = box.textCursor();
  cursor.setPosition(ends[n % ends.size()]);
  box.setTextCursor(cursor);
}

void Keystroke(benchmark::State& state, tk::Memo& memo) {
  memo.SetText(TwentyKilobytes());
  memo.SetFocus();
  auto& box = *static_cast<QPlainTextEdit*>(tk::testing::Widget(memo));
  // The dictionary comes in while the window comes up: the first keystroke waits for what is left.
  CursorAfterWord(box, 0);
  TypeKey(&box, 'x');
  Timing timed(state);
  std::size_t word = 1;
  for (auto _ : state) {
    CursorAfterWord(box, word);
    word += 7;
    timed([&] { TypeKey(&box, 'y'); });
  }
  if (memo.Text().size() < kTextBytes) state.SkipWithError("the text is not there");
}

void CheckedKeystroke(benchmark::State& state) { Keystroke(state, Form1->Memo1); }

// A text box like Memo1 on a form of its own, with nothing checking it.
struct PlainBox {
  PlainBox() {
    memo.SetFont(tk::kWindowFont, tk::kControlFontHeight);
    memo.SetWantReturns(false);
    memo.SetVerticalScrollBar(true);
  }
  tk::Form form{"FormPlain", 393, 170};
  tk::Memo memo{form, "Memo1", 16, 16, 361, 137};
};

void PlainKeystroke(benchmark::State& state) {
  PlainBox plain;
  plain.form.Show();
  QApplication::processEvents();
  Keystroke(state, plain.memo);
  plain.form.Hide();
}

void UnseenPage(benchmark::State& state, tk::Memo& memo) {
  const std::string text = TwentyKilobytes();
  Timing timed(state);
  int round = 0;
  for (auto _ : state) {
    const std::string page = UnseenWords(text, round++);
    timed([&] {
      memo.SetText(page);
      QApplication::processEvents();
    });
  }
}

void CheckedPage(benchmark::State& state) { UnseenPage(state, Form1->Memo1); }

void PlainPage(benchmark::State& state) {
  PlainBox plain;
  plain.form.Show();
  QApplication::processEvents();
  UnseenPage(state, plain.memo);
  plain.form.Hide();
}

void Register() {
  const auto add = [](const char* name, void (*function)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  add("plain_keystroke_20k_text", PlainKeystroke);
  add("spell_keystroke_20k_text", CheckedKeystroke);
  add("plain_page_20k_text", PlainPage);
  add("spell_page_20k_unseen_words", CheckedPage);
}

void PrintFigures(const FigureReporter& results) {
  PrintHotPaths(results, {{"spell_keystroke_20k_text", "plain_keystroke_20k_text", "spell_keystroke_20k_text_ms"}},
                kFrameMilliseconds);
  PrintHotPaths(results, {{"spell_page_20k_unseen_words", "plain_page_20k_text", "spell_page_20k_unseen_words_ms"}},
                kPageAimMilliseconds);
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using namespace talevorn;
  static char minTime[] = "--benchmark_min_time=0.5";
  const bench::OffscreenBenchmark program(argc, argv, minTime);

  // The personal word list of the run's own, empty.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("talevorn_spelling_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ::setenv("XDG_DATA_HOME", folder.c_str(), 1);

  bool failed;
  {
    ProgramWindows windows;
    Form1->Show();
    QApplication::processEvents();
    // The keystrokes are measured with the dictionary read, as a user meets them after start-up.
    if (!QTest::qWaitFor([] { return Form1->Spelling.Loaded(); }, 60000)) {
      std::fprintf(stderr, "spelling_bench: the dictionary was not read\n");
      return EXIT_FAILURE;
    }
    bench::Register();
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintFigures(reporter);
    failed = reporter.AnyFailed();
  }
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
