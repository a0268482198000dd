// The floors of the start-up and memory figures, each a Qt Widgets program
// that shows one window and reports ready once its first frame is flushed
// (bench/first_frame.h), as the start-up probe does for the editor, then
// quits. Without arguments the window is empty; with "text" it is a small
// form painted as the editor's controls are: three labels, three line edits
// and a button, in the editor's font.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstring>

#include "first_frame.h"
#include "ready_report.h"

namespace {

void AddForm(QWidget& window) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  window.setFont(font);
  window.setFixedSize(400, 200);
  for (int row = 0; row < 3; ++row) {
    const int top = 16 + 40 * row;
    auto* label = new QLabel(QStringLiteral("Zdarzenie %1").arg(row + 1), &window);
    label->setGeometry(16, top, 120, 24);
    auto* edit = new QLineEdit(QStringLiteral("Tytu\u0142 opowie\u015bci %1").arg(row + 1), &window);
    edit->setGeometry(144, top, 240, 24);
  }
  auto* button = new QPushButton(QStringLiteral("Otw\u00f3rz"), &window);
  button->setGeometry(16, 144, 120, 32);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  if (argc > 1 && std::strcmp(argv[1], "text") == 0) AddForm(window);
  window.show();
  window.activateWindow();
  const auto isWindow = [&window](const QObject* object) { return object == &window; };
  talevorn::bench::FirstFrame frame(isWindow, [] { return true; }, [] {
    talevorn::bench::ReportReady();
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
