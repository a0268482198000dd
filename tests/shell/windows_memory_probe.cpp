// Not a test by itself: the program's windows on Qt's offscreen platform,
// used as a user would on the story file named on the command line. A
// project is opened in the editor, its page drawn, and the editor moves to
// event 2 and back (each move commits the page); a game is played: its
// first event drawn, option 1 chosen, the player closed and the editor
// drawn again. Then it prints its peak
// resident memory in KiB: the kernel's high-water mark of this program's
// own memory (getrusage would count the peak of the process it was spawned
// from, which it keeps across exec).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>
#include <string>

#include "editor/editor_window.h"
#include "player/player_window.h"
#include "shell/program_windows.h"
#include "toolkit/application.h"
#include "toolkit/testing/widgets.h"

namespace {

// Lets whatever is queued happen, and draws the window as it stands.
void Draw(const tk::Form& form) {
  QCoreApplication::processEvents();
  if (form.Visible()) tk::testing::Window(form)->grab();
  QCoreApplication::processEvents();
}

// VmHWM of /proc/self/status, in KiB.
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  for (long value = 0; status >> key;) {
    if (key == "VmHWM:" && status >> value) return value;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  tk::Application application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STORY_FILE\n", argv[0]);
    return 2;
  }
  talevorn::ProgramWindows windows;
  windows.BuildEveryWindow();
  talevorn::TForm1& editor = *talevorn::Form1;
  talevorn::TForm2& player = *talevorn::Form2;
  editor.Show();
  // The dictionary comes with every run: once it is in, both runs hold it.
  QElapsedTimer clock;
  clock.start();
  while (!editor.Spelling.Loaded() && clock.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }

  windows.OpenNamedFile(argv[1]);
  if (player.Visible()) {
    Draw(player);
    player.Button1Click();
    Draw(player);
    player.Close();
  } else {
    Draw(editor);
    editor.GoToEvent(2);
    Draw(editor);
    editor.GoToEvent(1);
  }
  Draw(editor);

  const long peak = PeakKiB();
  std::printf("%ld\n", peak);
  return peak > 0 ? 0 : 1;
}
