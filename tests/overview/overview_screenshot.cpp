// Writes a picture of "Przegląd historii" over the sample story, with a find
// and its replacement typed, to the PNG file named on the command line (for
// the README).

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>

#include "editor/editor_window.h"
#include "files/project_file.h"
#include "files/story_format.h"
#include "model/story.h"
#include "overview/overview_window.h"
#include "shell/program_windows.h"
#include "toolkit/application.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s STORY.prj OUTPUT.png\n", argv[0]);
    return 2;
  }
  tk::Application application(argc, argv);
  talevorn::ProgramWindows windows;
  windows.BuildEveryWindow();
  talevorn::Form1->Show();
  windows.Document().Open(talevorn::kProjectFormat, argv[1]);
  talevorn::Form4->Open();
  talevorn::Form4->Edit1.SetText(tk::Ansi("las"));
  talevorn::Form4->Edit2.SetText(tk::Ansi("bór"));
  talevorn::Form4->ListView1.SetCurrentRow(1);
  application.ProcessEvents();
  const bool saved = tk::testing::Window(*talevorn::Form4)->grab().save(QString::fromLocal8Bit(argv[2]), "PNG");
  return saved ? 0 : 1;
}
