// Linked with the program's own main: a start-up hook of the application
// object queues a check that runs on the message loop's first passes. Once
// the editor is shown and its first activation is done, and the editor has
// been painted, the probe reports ready and closes the editor, which ends the
// program as "Koniec" does.
//
// Arguments (the program itself ignores them): a project file to open with
// "Otwórz" before reporting, then optionally a game file to open after it,
// so that the peak memory holds the story as a user would have it.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/editor_window.h"
#include "model/story.h"
#include "ready_report.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace {

constexpr int kProjectType = 1;
constexpr int kGameType = 2;

// "Otwórz" in the editor with the dialog answered; a failure shown by the
// error display ends the probe, since the figure would not hold the story.
void Open(const QString& path, int type) {
  const std::string name = QFile::encodeName(path).toStdString();
  tk::testing::AnswerNextDialog(name, type);
  qobject_cast<QAbstractButton*>(tk::testing::Widget(talevorn::Form1->Button2))->click();
  const auto boxes = tk::testing::TakeShownBoxes();
  if (!boxes.empty()) {
    std::fprintf(stderr, "opening %s failed: %s\n", name.c_str(), boxes.front().text.c_str());
    std::exit(EXIT_FAILURE);
  }
}

void ReportAndClose() {
  const QStringList files = QCoreApplication::arguments().mid(1);
  if (files.size() > 0) Open(files[0], kProjectType);
  if (files.size() > 1) Open(files[1], kGameType);
  talevorn::bench::ReportReady();
  talevorn::Form1->Close();
}

void AfterFirstActivation() {
  if (talevorn::Form1 == nullptr || !talevorn::Form1->Visible() || talevorn::FirstActivationFlag != 1) {
    QTimer::singleShot(0, AfterFirstActivation);
    return;
  }
  // Queued behind the editor's first painting, which its showing asked for,
  // as the bare window's report is queued behind its own.
  QTimer::singleShot(0, ReportAndClose);
}

void QueueProbe() {
  tk::testing::RecordBoxes(true);
  QTimer::singleShot(0, AfterFirstActivation);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QueueProbe)
