// A key in either field of the overview's replace, on the real widgets (Qt's
// offscreen platform), over a generated story of 10,000 events with about
// 3 million words: in "Szukaj:" the story is searched again and the matches
// listed, in "Zamień na:" the list shows the replacement as typed. Each key
// is timed up to the end of the window updates it caused and the painting
// of the window.

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "benchmark_story.h"
#include "editing/editing_document.h"
#include "editing/story_replace.h"
#include "editor/editor_window.h"
#include "figure_report.h"
#include "median_timing.h"
#include "offscreen_benchmark.h"
#include "model/story.h"
#include "overview/overview_window.h"
#include "shell/program_windows.h"
#include "toolkit/application.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace talevorn::bench {
namespace {

constexpr std::size_t kWordsPerText = 300;
constexpr double kAimMilliseconds = 50;

ProgramWindows* windows = nullptr;

// The benchmark story with each event's text grown to about 300 words, the
// editor at event 1 and the overview open.
void OpenTheFullStory() {
  FillBenchmarkStory();
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    EventTexts(e, 0) = BenchmarkText(static_cast<std::uint32_t>(e), kWordsPerText * 6);
  }
  windows->Document().LoadEvent(1);
  Form4->StoryChanged();
  Form4->Open();
  QApplication::processEvents();
}

void Key(QWidget* widget, Qt::Key key) {
  QTest::keyClick(widget, key);
  QApplication::processEvents();
  tk::testing::Window(*Form4)->repaint();
}

// "zamek" typed and taken back, one key at a time, into the field.
void Keystrokes(benchmark::State& state, const tk::Control& control) {
  QWidget* field = tk::testing::Widget(control);
  const Qt::Key keys[] = {Qt::Key_Z,         Qt::Key_A,         Qt::Key_M,         Qt::Key_E,
                          Qt::Key_K,         Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                          Qt::Key_Backspace, Qt::Key_Backspace};
  std::size_t next = 0;
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { Key(field, keys[next]); });
    next = (next + 1) % std::size(keys);
    if (!tk::testing::TakeShownBoxes().empty()) return state.SkipWithError("a message came up");
  }
}

// Each letter of "zamek" finds the story again: "z" alone matches in most texts.
void FindKeystroke(benchmark::State& state) {
  Form4->Edit2.SetText("");
  Form4->Edit1.SetText("");
  Keystrokes(state, Form4->Edit1);
}

// Its floor: the editing layer's find of the same texts, without the window.
void FindFloor(benchmark::State& state) {
  const char* const finds[] = {"z", "za", "zam", "zame", "zamek", "zame", "zam", "za", "z", ""};
  std::size_t next = 0;
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { benchmark::DoNotOptimize(FindMatches(finds[next], {}, {}, windows->Document().Fields())); });
    next = (next + 1) % std::size(finds);
  }
}

// The matches of "a", many more than the list shows, with the replacement typed.
void WithKeystroke(benchmark::State& state) {
  Form4->Edit1.SetText("a");
  if (Form4->ListView2.RowCount() == 0) return state.SkipWithError("no match listed");
  Form4->Edit2.SetText("");
  Keystrokes(state, Form4->Edit2);
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using namespace talevorn;
  static char minTime[] = "--benchmark_min_time=0.5";
  const bench::OffscreenBenchmark program(argc, argv, minTime);

  bool failed;
  {
    ProgramWindows programWindows;
    // Every window, as the passes after the editor's first frame build them.
    programWindows.BuildEveryWindow();
    bench::windows = &programWindows;
    // Start-up shows the editor, whose first activation empties the story.
    Form1->Show();
    QApplication::processEvents();
    bench::OpenTheFullStory();
    const auto add = [](const char* name, void (*function)(benchmark::State&)) {
      benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    add("replace_find_keystroke_10k", bench::FindKeystroke);
    add("replace_with_keystroke_10k", bench::WithKeystroke);
    add("replace_find_floor_10k", bench::FindFloor);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto find = reporter.Milliseconds("replace_find_keystroke_10k");
    const auto with = reporter.Milliseconds("replace_with_keystroke_10k");
    if (const auto floor = reporter.Milliseconds("replace_find_floor_10k"); find && floor) {
      std::printf("replace_find_keystroke_10k: %.3f ms, the find alone %.3f ms, ratio %.2f\n", *find, *floor,
                  *find / *floor);
    }
    if (find && with) {
      std::printf("replace_keystroke_10k: in the find %.3f ms, in the replacement %.3f ms\n", *find, *with);
      std::printf("figure replace_keystroke_10k_ms %.3f aim %g\n", std::max(*find, *with), bench::kAimMilliseconds);
    }
    failed = reporter.AnyFailed();
  }
  benchmark::Shutdown();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
