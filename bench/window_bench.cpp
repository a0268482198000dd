// The editor's and the player's hot paths on the real widgets (Qt's offscreen
// platform), driven as a user does: the arrow of the up-down, the buttons,
// the file dialogs answered by the toolkit's test seam. Each is timed up to
// the end of the window updates it caused. The file readers and writers they
// call are measured beside them as their floors, and the readers, writers,
// whole-story operations and commands again at 100, 1000 and 10000 events.
// Long texts: a move and an option to and from an event with a 200 KB text,
// and "Zapisz" as a game of 10000 events with 2000-byte texts.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "benchmark_story.h"
#include "editor/editor_window.h"
#include "figure_report.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "median_timing.h"
#include "offscreen_benchmark.h"
#include "model/story.h"
#include "overview/overview_window.h"
#include "playable_story.h"
#include "player/player_window.h"
#include "shell/program_windows.h"
#include "shell/unsaved_work.h"
#include "toolkit/application.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace talevorn::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kProjectType = 1;
constexpr int kGameType = 2;
constexpr double kAimMilliseconds = 50;
const std::vector<int> kSizes = {100, 1000, 10000};
constexpr int kFullStory = 10000;

fs::path folder;
ProgramWindows* windows = nullptr;

std::string ProjectOf(int events) { return (folder / ("story_" + std::to_string(events) + ".prj")).string(); }
std::string GameOf(int events) { return (folder / ("story_" + std::to_string(events) + ".gra")).string(); }
std::string SavedProject() { return (folder / "saved.prj").string(); }
std::string SavedGame() { return (folder / "saved.gra").string(); }
std::string LongTextProject() { return (folder / "long_text.prj").string(); }
std::string LongTextGame() { return (folder / "long_text.gra").string(); }
std::string LongTextsProject() { return (folder / "long_texts.prj").string(); }

constexpr std::size_t kLongText = 200 * 1024;
constexpr std::size_t kLongStoryText = 2000;

// The playable story's first events, written as a project and a game file of each size.
void WriteStoryFiles() {
  FillPlayableStory();
  for (const int events : kSizes) {
    EventCount = events;
    WriteProjectFile(ProjectOf(events), "Benchmark", "Talevorn", false);
    WriteGameFile(GameOf(events), "Benchmark", "Talevorn", false);
  }
}

// Event 1 with a text of kLongText bytes and event 2 with a short one, each
// with an option to the other; and the playable story with every event's
// text kLongStoryText bytes long.
void WriteLongTextFiles() {
  ClearStory();
  EventTexts(1, 0) = BenchmarkText(1, kLongText);
  EventTexts(1, 1) = "Dalej";
  EventNumbers(1, 1, TargetEvent) = 2;
  EventTexts(2, 0) = BenchmarkText(2, 200);
  EventTexts(2, 1) = "Wstecz";
  EventNumbers(2, 1, TargetEvent) = 1;
  EventCount = 2;
  WriteProjectFile(LongTextProject(), "Benchmark", "Talevorn", false);
  WriteGameFile(LongTextGame(), "Benchmark", "Talevorn", false);
  FillPlayableStory();
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    EventTexts(e, 0) = BenchmarkText(static_cast<std::uint32_t>(e), kLongStoryText);
  }
  EventCount = kEventsStored;
  WriteProjectFile(LongTextsProject(), "Benchmark", "Talevorn", false);
}

// A click as the user makes it, and the window updates it causes.
void Press(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
  QApplication::processEvents();
}

// A message box the program showed means the command failed.
bool Failed(benchmark::State& state) {
  const auto boxes = tk::testing::TakeShownBoxes();
  if (boxes.empty()) return false;
  state.SkipWithError(boxes.front().text.c_str());
  return true;
}

void Open(const std::string& path, int type) {
  tk::testing::AnswerNextDialog(path, type);
  Press(tk::testing::Widget(Form1->Button2));
}

void Save(const std::string& path, int type) {
  tk::testing::AnswerNextDialog(path, type);
  Press(tk::testing::Widget(Form1->Button3));
}

void ClosePlayer() { Press(tk::testing::Widget(Form2->Button13)); }

// The editor shown with the story of this many events opened, at event 1.
bool EditorWith(benchmark::State& state, int events) {
  if (Form2->Visible()) ClosePlayer();
  Open(ProjectOf(events), kProjectType);
  if (Failed(state)) return false;
  if (!Form1->Visible() || CurrentEvent != 1) {
    state.SkipWithError("the editor does not show event 1");
    return false;
  }
  return true;
}

// The editor shown with the project file opened, at event 1.
bool EditorWithFile(benchmark::State& state, const std::string& project) {
  if (Form2->Visible()) ClosePlayer();
  Open(project, kProjectType);
  if (Failed(state)) return false;
  if (!Form1->Visible() || CurrentEvent != 1) {
    state.SkipWithError("the editor does not show event 1");
    return false;
  }
  return true;
}

// The player shown at event 1 of the game of this many events.
bool PlayerWith(benchmark::State& state, int events) {
  if (!EditorWith(state, events)) return false;
  Open(GameOf(events), kGameType);
  if (Failed(state)) return false;
  if (!Form2->Visible() || CurrentEvent != 1) {
    state.SkipWithError("the player does not show event 1");
    return false;
  }
  return true;
}

// Writes of earlier benchmarks still on their way to the disk would slow
// the flush that ends every save; they go out before a save is timed.
void SettleDisk() { ::sync(); }

// The tables holding the story of this many events, nothing above it.
void StoryWith(int events) {
  ClearStory();
  ReadProjectFile(ProjectOf(events));
}

int Events(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// ---- the editor and the player ----

void EditorMove(benchmark::State& state) {
  if (!EditorWith(state, kFullStory)) return;
  Timing timed(state);
  for (auto _ : state) {
    QAbstractButton* arrow =
        Form1->UpDown1.Position() == 1 ? tk::testing::UpArrow(Form1->UpDown1) : tk::testing::DownArrow(Form1->UpDown1);
    const std::int32_t before = CurrentEvent;
    timed([&] { Press(arrow); });
    if (Failed(state)) return;
    if (CurrentEvent == before) return state.SkipWithError("the up-down did not move");
  }
}

// The bytes of every file under the folder.
std::uint64_t FolderBytes(const fs::path& folder) {
  std::uint64_t bytes = 0;
  if (!fs::exists(folder)) return 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

// What a changing move wrote to keep the story, and the page it committed.
double keptBytesPerMove = -1;
double keptPageBytes = 0;

QAbstractButton* NextArrow() {
  return Form1->UpDown1.Position() == 1 ? tk::testing::UpArrow(Form1->UpDown1) : tk::testing::DownArrow(Form1->UpDown1);
}

// Moves on the full story after "Otwórz", as the program makes them with
// the story kept: each changing one appends its page to the journal over
// the copy the open made.
void KeptMoves(benchmark::State& state, bool changing) {
  const std::string kept = (folder / "state" / "talevorn").string();
  UnsavedWork unsaved(*windows, kept);
  if (!EditorWith(state, kFullStory)) return;
  // The first change waits for the open's copy; that is no later move's cost.
  Form1->Memo1.SetText("Pierwsza zmiana");
  Press(NextArrow());
  SettleDisk();
  const std::uint64_t before = FolderBytes(kept);
  Timing timed(state);
  int edits = 0;
  double pageBytes = 0;
  for (auto _ : state) {
    const std::int32_t moved = CurrentEvent;
    if (changing) Form1->Memo1.SetText("Zmieniona strona " + std::to_string(++edits));
    timed([&] { Press(NextArrow()); });
    if (Failed(state)) return;
    for (int slot = 0; slot < kSlots; ++slot) pageBytes += static_cast<double>(EventTexts(moved, slot).size());
  }
  if (!changing) return;
  if (edits == 0 || FolderBytes(kept) == before) return state.SkipWithError("the moves kept nothing");
  keptBytesPerMove = static_cast<double>(FolderBytes(kept) - before) / edits;
  keptPageBytes = pageBytes / edits;
}

void EditorMoveKept(benchmark::State& state) { KeptMoves(state, true); }
void EditorMoveKeptUnchanged(benchmark::State& state) { KeptMoves(state, false); }

// A key typed into a text of 20 KB, with the story kept (range 1) or not;
// kept, each key is appended at once, where the program appends once a second.
void KeystrokeLongText(benchmark::State& state) {
  if (!EditorWith(state, kSizes[0])) return;
  const bool kept = state.range(0) == 1;
  std::optional<UnsavedWork> unsaved;
  if (kept) unsaved.emplace(*windows, (folder / "state" / "talevorn").string());
  std::string text;
  while (text.size() < 20 * 1024) text += "Brama zamku stoi otworem, a za nia dziedziniec.\r\n";
  Form1->Memo1.SetText(text);
  QWidget* memo = tk::testing::Widget(Form1->Memo1);
  Timing timed(state);
  for (auto _ : state) {
    timed([&] {
      QTest::keyClick(memo, Qt::Key_B);
      QApplication::processEvents();
      if (unsaved) unsaved->KeepTyping();
    });
  }
  Form1->Memo1.SetText("");
}

// Ctrl+Z as the author presses it in the event text, and what it caused.
void PressUndo() {
  QTest::keyClick(tk::testing::Widget(Form1->Memo1), Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
}

// The undo of a committed page on the full story: the tables take the
// event's cells back and the page shows it.
void UndoPage(benchmark::State& state) {
  if (!EditorWith(state, kFullStory)) return;
  Timing timed(state);
  int edits = 0;
  for (auto _ : state) {
    const std::string text = "Zmieniona strona " + std::to_string(++edits);
    Form1->Memo1.SetText(text);
    const std::int32_t changed = CurrentEvent;
    Press(Form1->UpDown1.Position() == 1 ? tk::testing::UpArrow(Form1->UpDown1)
                                         : tk::testing::DownArrow(Form1->UpDown1));
    timed(PressUndo);
    if (Failed(state)) return;
    if (CurrentEvent != changed || EventTexts(changed, 0) == text) return state.SkipWithError("the undo undid nothing");
  }
}

// The undo of "Nowy" on a story of 10,000 events: the whole story comes back.
void UndoNew(benchmark::State& state) {
  if (!EditorWith(state, kFullStory)) return;
  const std::string last = EventTexts(kFullStory, 0);
  Timing timed(state);
  for (auto _ : state) {
    Press(tk::testing::Widget(Form1->Button1));
    if (!EventTexts(kFullStory, 0).empty()) return state.SkipWithError("Nowy emptied nothing");
    timed(PressUndo);
    if (Failed(state)) return;
    if (EventTexts(kFullStory, 0) != last) return state.SkipWithError("the undo brought nothing back");
  }
}

void EditorOpenProject(benchmark::State& state) {
  if (!EditorWith(state, Events(state))) return;
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { Open(ProjectOf(Events(state)), kProjectType); });
    if (Failed(state)) return;
  }
}

void EditorOpenGame(benchmark::State& state) {
  if (!EditorWith(state, Events(state))) return;
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { Open(GameOf(Events(state)), kGameType); });
    if (Failed(state)) return;
    if (!Form2->Visible() || CurrentEvent != 1) return state.SkipWithError("the player does not show event 1");
    ClosePlayer();
  }
}

void EditorSave(benchmark::State& state, const std::string& path, int type) {
  if (!EditorWith(state, Events(state))) return;
  SettleDisk();
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { Save(path, type); });
    if (Failed(state)) return;
  }
  if (EventCount != Events(state)) state.SkipWithError("the save did not count the story's events");
}

void EditorSaveProject(benchmark::State& state) { EditorSave(state, SavedProject(), kProjectType); }
void EditorSaveGame(benchmark::State& state) { EditorSave(state, SavedGame(), kGameType); }

void PlayerOption(benchmark::State& state) {
  if (!PlayerWith(state, kFullStory)) return;
  Timing timed(state);
  for (auto _ : state) {
    const std::int32_t before = CurrentEvent;
    timed([] { Press(tk::testing::Widget(Form2->Button1)); });
    if (Failed(state)) return;
    if (CurrentEvent == before) return state.SkipWithError("the option did not move");
  }
  ClosePlayer();
}

void PlayerRestart(benchmark::State& state) {
  if (!PlayerWith(state, Events(state))) return;
  Timing timed(state);
  for (auto _ : state) {
    Press(tk::testing::Widget(Form2->Button1));
    timed([] { Press(tk::testing::Widget(Form2->Button14)); });
    if (Failed(state)) return;
    if (CurrentEvent != 1) return state.SkipWithError("restart did not go back to event 1");
  }
  ClosePlayer();
}

void PlayerClose(benchmark::State& state) {
  if (!EditorWith(state, Events(state))) return;
  Timing timed(state);
  for (auto _ : state) {
    Open(GameOf(Events(state)), kGameType);
    if (Failed(state)) return;
    timed(ClosePlayer);
    if (!Form1->Visible()) return state.SkipWithError("closing the player did not bring back the editor");
  }
}

// ---- the story's overview ----

// A key as the user presses it, the window updates it causes and the
// painting of the window, so that the list's cells on screen are made.
void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* painted) {
  QTest::keyClick(widget, key, modifiers);
  QApplication::processEvents();
  painted->repaint();
}

// Ctrl+F in the editor after a change of the story, which the overview has
// to take in whole: its entries, the checker's findings, the list.
void OverviewOpen(benchmark::State& state) {
  if (!EditorWith(state, kFullStory)) return;
  QWidget* overview = tk::testing::Window(*Form4);
  Timing timed(state);
  for (auto _ : state) {
    Form4->Hide();
    Form1->BringToFront();
    if (!QTest::qWaitForWindowActive(tk::testing::Window(*Form1))) return state.SkipWithError("the editor is not active");
    Form4->StoryChanged();
    timed([&] { Key(tk::testing::Widget(Form1->Memo1), Qt::Key_F, Qt::ControlModifier, overview); });
    if (Failed(state)) return;
    if (!Form4->Visible() || Form4->ListView1.RowCount() != kFullStory) {
      return state.SkipWithError("the overview does not list the story");
    }
  }
  Form4->Hide();
}

// One key in the find field over the full story: the words "zamek" typed
// and taken back, one key at a time.
void OverviewFindKeystroke(benchmark::State& state) {
  if (!EditorWith(state, kFullStory)) return;
  Form4->Open();
  QWidget* field = tk::testing::Widget(Form4->Edit1);
  QWidget* overview = tk::testing::Window(*Form4);
  const Qt::Key keys[] = {Qt::Key_Z,         Qt::Key_A,         Qt::Key_M,         Qt::Key_E,         Qt::Key_K,
                          Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
  std::size_t next = 0;
  Timing timed(state);
  for (auto _ : state) {
    timed([&] { Key(field, keys[next], Qt::NoModifier, overview); });
    next = (next + 1) % std::size(keys);
    if (Failed(state)) return;
  }
  Form4->Hide();
}

// ---- long texts ----

// Moves by move() from event 1, with the long text, to event 2 and back,
// timing the moves onto event 1 (argument 0) or those off it (1).
template <typename Move>
void LongTextMoves(benchmark::State& state, Move move) {
  const bool onto = state.range(0) == 0;
  Timing timed(state);
  for (auto _ : state) {
    if (onto) {
      move();
      timed(move);
    } else {
      timed(move);
      if (CurrentEvent != 2) return state.SkipWithError("the move did not reach event 2");
      move();
    }
    if (Failed(state)) return;
    if (CurrentEvent != 1) return state.SkipWithError("the move did not come back to event 1");
  }
}

void EditorMoveLongText(benchmark::State& state) {
  if (!EditorWithFile(state, LongTextProject())) return;
  LongTextMoves(state, [] {
    Press(Form1->UpDown1.Position() == 1 ? tk::testing::UpArrow(Form1->UpDown1)
                                         : tk::testing::DownArrow(Form1->UpDown1));
  });
}

void PlayerOptionLongText(benchmark::State& state) {
  if (!EditorWith(state, kSizes.front())) return;
  Open(LongTextGame(), kGameType);
  if (Failed(state)) return;
  if (!Form2->Visible() || CurrentEvent != 1) return state.SkipWithError("the player does not show event 1");
  LongTextMoves(state, [] { Press(tk::testing::Widget(Form2->Button1)); });
  ClosePlayer();
}

void EditorSaveGameLongTexts(benchmark::State& state) {
  if (!EditorWithFile(state, LongTextsProject())) return;
  SettleDisk();
  Timing timed(state);
  for (auto _ : state) {
    timed([] { Save(SavedGame(), kGameType); });
    if (Failed(state)) return;
  }
  if (EventCount != kEventsStored) state.SkipWithError("the save did not count the story's events");
}

// The floor of that save: the same bytes written in one go into a new file,
// made durable and renamed over the last one.
void LongTextsWriteFloor(benchmark::State& state) {
  StoryWith(kSizes.front());
  ReadProjectFile(LongTextsProject());
  WriteGameFile(SavedGame(), "Benchmark", "Talevorn", false);
  std::string bytes(fs::file_size(SavedGame()), '\0');
  const int in = ::open(SavedGame().c_str(), O_RDONLY);
  const bool read = in >= 0 && ::read(in, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (in >= 0) ::close(in);
  if (!read) return state.SkipWithError("the saved game could not be read back");
  const std::string temporary = SavedGame() + ".floor";
  SettleDisk();
  Timing timed(state);
  for (auto _ : state) {
    timed([&] {
      const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      const bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
      if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
      }
      if (written) ::rename(temporary.c_str(), (SavedGame() + ".floor-copy").c_str());
    });
  }
}

// ---- the files and the whole-story operations ----

void ReadProject(benchmark::State& state) {
  StoryWith(Events(state));
  Timing timed(state);
  for (auto _ : state) timed([&] { ReadProjectFile(ProjectOf(Events(state))); });
}

void ReadGame(benchmark::State& state) {
  StoryWith(Events(state));
  Timing timed(state);
  for (auto _ : state) timed([&] { ReadGameFile(GameOf(Events(state))); });
}

void WriteProject(benchmark::State& state) {
  StoryWith(Events(state));
  SettleDisk();
  Timing timed(state);
  for (auto _ : state) {
    timed([] { WriteProjectFile(SavedProject(), "Benchmark", "Talevorn", false); });
  }
}

void WriteGame(benchmark::State& state) {
  StoryWith(Events(state));
  SettleDisk();
  Timing timed(state);
  for (auto _ : state) {
    timed([] { WriteGameFile(SavedGame(), "Benchmark", "Talevorn", false); });
  }
}

template <void (*Operation)()>
void WholeStory(benchmark::State& state) {
  StoryWith(Events(state));
  StashStory();
  Timing timed(state);
  for (auto _ : state) timed(Operation);
}

void LastUsed(benchmark::State& state) {
  StoryWith(Events(state));
  Timing timed(state);
  for (auto _ : state) {
    std::int32_t last = 0;
    timed([&] { last = LastUsedEvent(); });
    benchmark::DoNotOptimize(last);
  }
  if (LastUsedEvent() != Events(state)) state.SkipWithError("LastUsedEvent missed the story's last event");
}

void Register() {
  const auto add = [](const char* name, void (*function)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  const auto bySize = [&](const char* name, void (*function)(benchmark::State&)) {
    auto* registered = add(name, function);
    for (const int events : kSizes) registered->Arg(events);
  };
  add("editor_move", EditorMove);
  add("editor_move_kept", EditorMoveKept);
  add("editor_move_kept_unchanged", EditorMoveKeptUnchanged);
  add("keystroke_20k_text", KeystrokeLongText)->Arg(0)->Arg(1);
  add("undo_page", UndoPage);
  add("undo_new_10k", UndoNew);
  add("player_option", PlayerOption);
  add("overview_open", OverviewOpen);
  add("overview_find_keystroke", OverviewFindKeystroke);
  add("editor_move_200k_text", EditorMoveLongText)->Arg(0)->Arg(1);
  add("player_option_200k_text", PlayerOptionLongText)->Arg(0)->Arg(1);
  add("editor_save_game_long_texts", EditorSaveGameLongTexts);
  add("long_texts_write_floor", LongTextsWriteFloor);
  bySize("read_project_file", ReadProject);
  bySize("write_project_file", WriteProject);
  bySize("read_game_file", ReadGame);
  bySize("write_game_file", WriteGame);
  bySize("editor_open_project", EditorOpenProject);
  bySize("editor_save_project", EditorSaveProject);
  bySize("editor_open_game", EditorOpenGame);
  bySize("editor_save_game", EditorSaveGame);
  bySize("player_close", PlayerClose);
  bySize("stash_story", WholeStory<StashStory>);
  bySize("restore_story", WholeStory<RestoreStory>);
  bySize("clear_story", WholeStory<ClearStory>);
  bySize("last_used_event", LastUsed);
  bySize("player_restart", PlayerRestart);
}

void PrintFigures(const FigureReporter& results) {
  const std::vector<HotPath> paths = {
      {"editor_move", "", "editor_move_ms"},
      {"editor_move_kept", "write_project_file/10000", "editor_move_kept_ms"},
      {"editor_save_project/10000", "write_project_file/10000", "editor_save_project_ms"},
      {"editor_save_game/10000", "write_game_file/10000", "editor_save_game_ms"},
      {"editor_open_project/10000", "read_project_file/10000", "editor_open_project_ms"},
      {"editor_open_game/10000", "read_game_file/10000", "editor_open_game_ms"},
      {"player_option", "", "player_option_ms"},
      {"player_restart/10000", "", "player_restart_ms"},
      {"player_close/10000", "restore_story/10000", "player_close_ms"},
      {"overview_open", "", "overview_open_ms"},
      {"overview_find_keystroke", "", "overview_find_keystroke_ms"},
  };
  PrintHotPaths(results, paths, kAimMilliseconds);
  // A move to or from the long text, whichever the user waits on longer.
  for (const char* name : {"editor_move_200k_text", "player_option_200k_text"}) {
    const auto onto = results.Milliseconds(std::string(name) + "/0");
    const auto off = results.Milliseconds(std::string(name) + "/1");
    if (onto && off) {
      std::printf("%s: onto the long text %.3f ms, off it %.3f ms\n", name, *onto, *off);
      std::printf("figure %s_ms %.3f aim %g\n", name, std::max(*onto, *off), kAimMilliseconds);
    }
  }
  // Keeping the story: what it adds to a changing move and to a keystroke.
  const auto kept = results.Milliseconds("editor_move_kept");
  const auto unchanged = results.Milliseconds("editor_move_kept_unchanged");
  if (kept && unchanged) std::printf("figure editor_move_kept_extra_ms %.3f aim 2\n", *kept - *unchanged);
  if (keptBytesPerMove >= 0) {
    std::printf("editor_move_kept: %.0f bytes written per move, page of %.0f bytes\n", keptBytesPerMove, keptPageBytes);
    std::printf("figure editor_move_kept_bytes %.0f aim %.0f\n", keptBytesPerMove, 4 * keptPageBytes + 4096);
  }
  const auto keyOff = results.Milliseconds("keystroke_20k_text/0");
  const auto keyOn = results.Milliseconds("keystroke_20k_text/1");
  if (keyOff && keyOn) std::printf("figure keystroke_kept_extra_ms %.3f aim 1\n", *keyOn - *keyOff);
  // Undo has aims of its own: a frame for a page, a tenth of a second for a whole story.
  if (const auto undo = results.Milliseconds("undo_page")) std::printf("figure undo_page_ms %.3f aim 16\n", *undo);
  if (const auto undo = results.Milliseconds("undo_new_10k")) std::printf("figure undo_new_10k_ms %.3f aim 100\n", *undo);
  const auto longSave = results.Milliseconds("editor_save_game_long_texts");
  const auto longFloor = results.Milliseconds("long_texts_write_floor");
  if (longSave && longFloor) {
    std::printf("editor_save_game_long_texts: %.3f ms, its bytes written and flushed %.3f ms, ratio %.2f\n",
                *longSave, *longFloor, *longSave / *longFloor);
    std::printf("figure editor_save_game_long_texts_ms %.3f aim %g\n", *longSave, kAimMilliseconds);
  }
  std::printf("\nGrowth with the story's size: x10 per step is linear, x1 is flat.\n");
  PrintGrowth(results,
              {"read_project_file", "write_project_file", "read_game_file", "write_game_file", "editor_open_project",
               "editor_save_project", "editor_open_game", "editor_save_game", "player_close", "stash_story",
               "restore_story", "clear_story", "last_used_event", "player_restart"},
              kSizes);
}

}  // namespace
}  // namespace talevorn::bench

int main(int argc, char** argv) {
  using namespace talevorn;
  // Each operation runs long enough for a steady figure, and the whole run stays short.
  static char minTime[] = "--benchmark_min_time=0.2";
  const bench::OffscreenBenchmark program(argc, argv, minTime);

  bench::folder = std::filesystem::temp_directory_path() / ("talevorn_window_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(bench::folder);
  bench::WriteStoryFiles();
  bench::WriteLongTextFiles();

  bool failed;
  {
    ProgramWindows programWindows;
    // Every window, as the passes after the editor's first frame build them.
    programWindows.BuildEveryWindow();
    bench::windows = &programWindows;
    // Start-up shows the editor, whose first activation empties the story.
    Form1->Show();
    QApplication::processEvents();
    bench::Register();
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintFigures(reporter);
    failed = reporter.AnyFailed();
  }
  benchmark::Shutdown();
  std::filesystem::remove_all(bench::folder);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
