// The floor of the start-up and memory figures: a Qt Widgets program that
// shows one empty window, reports ready on the event loop's first pass (as the
// start-up probe does after the editor's first activation) and quits.
// With the argument "text" the window shows one line of text, so that the
// figures also show what loading a font costs any program that shows text.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

#include "ready_report.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  std::unique_ptr<QLabel> line;
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
    line = std::make_unique<QLabel>(QStringLiteral("Talevorn"), &window);
    line->setFont(QFont(QStringLiteral("Liberation Sans")));
  }
  window.show();
  window.activateWindow();
  QTimer::singleShot(0, &application, [] {
    talevorn::bench::ReportReady();
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
