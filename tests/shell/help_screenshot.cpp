// Writes a picture of the help window as "Pomoc" shows it to the PNG file
// named on the command line (for the README).

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>

#include "help/help_window.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/testing/widgets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  tk::Application application(argc, argv);
  // The main window comes first, as at start-up.
  tk::Form editor("Form1", 200, 120);
  talevorn::TForm3 help;
  help.Open();
  application.ProcessEvents();
  return tk::testing::Window(help)->grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
