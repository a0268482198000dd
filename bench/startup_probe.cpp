// Linked with the program's own main: a start-up hook of the application
// object waits until the editor is shown, its first activation is done and
// its first frame is flushed (bench/first_frame.h), then reports ready and
// closes the editor, which ends the program as "Koniec" does.
//
// STARTUP_PROBE_FILES, one path a line (the program's own command line opens
// a file itself, so the probe's files do not go there): files to open with
// "Otwórz" before reporting, each a project (.prj) or a game (.gra), in turn; a game
// closes the player again before the next file, unless it is the last. The
// ready line gives the milliseconds each "Otwórz" took, up to the player
// shown for a game, so that the first open after start-up is measured as a
// user meets it, and the peak memory holds the story as a user would have it.
//
// STARTUP_PROBE_PLAYER=1: the program was started with a game file
// (`talevorn GAME`); ready once the player is shown with its first frame,
// then the program is closed as the editor's close would end it.
// STARTUP_PROBE_SPELLING=1: ready only once the editor's dictionary is read
// too, so that the program's end is measured as a user's Ctrl+Q meets it.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/editor_window.h"
#include "first_frame.h"
#include "model/story.h"
#include "player/player_window.h"
#include "ready_report.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"

namespace {

constexpr int kProjectType = 1;
constexpr int kGameType = 2;

// The player is built when it is first needed.
bool PlayerShown() { return talevorn::Form2 != nullptr && talevorn::Form2->Visible(); }

void Click(const tk::Control& button) { qobject_cast<QAbstractButton*>(tk::testing::Widget(button))->click(); }

// "Otwórz" in the editor with the dialog answered, timed; a failure shown by
// the error display ends the probe, since the figure would not hold the story.
double Open(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  const bool game = path.endsWith(QStringLiteral(".gra"));
  tk::testing::AnswerNextDialog(name, game ? kGameType : kProjectType);
  const auto start = std::chrono::steady_clock::now();
  Click(talevorn::Form1->Button2);
  const auto end = std::chrono::steady_clock::now();
  const auto boxes = tk::testing::TakeShownBoxes();
  if (!boxes.empty()) {
    std::fprintf(stderr, "opening %s failed: %s\n", name.c_str(), boxes.front().text.c_str());
    std::exit(EXIT_FAILURE);
  }
  if (game != PlayerShown()) {
    std::fprintf(stderr, "opening %s did not show the %s\n", name.c_str(), game ? "player" : "editor");
    std::exit(EXIT_FAILURE);
  }
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void ReportAndClose() {
  const QStringList files = qEnvironmentVariable("STARTUP_PROBE_FILES").split(u'\n', Qt::SkipEmptyParts);
  std::string figures;
  for (qsizetype i = 0; i < files.size(); ++i) {
    if (i > 0 && PlayerShown()) Click(talevorn::Form2->Button13);
    char ms[32];
    std::snprintf(ms, sizeof ms, "%s%.3f", i > 0 ? " " : "", Open(files[i]));
    figures += ms;
  }
  talevorn::bench::ReportReady(figures);
  talevorn::Form1->Close();
}

bool Asked(const char* variable) { return qEnvironmentVariable(variable) == QLatin1String("1"); }

bool Started() {
  using talevorn::Form1;
  if (Form1 == nullptr || talevorn::FirstActivationFlag != 1) return false;
  if (Asked("STARTUP_PROBE_PLAYER")) return PlayerShown();
  return Form1->Visible() && (!Asked("STARTUP_PROBE_SPELLING") || Form1->Spelling.Loaded());
}

void QueueProbe() {
  tk::testing::RecordBoxes(true);
  const QLatin1String window(Asked("STARTUP_PROBE_PLAYER") ? "Form2" : "Form1");
  const auto isWindow = [window](const QObject* object) {
    return object->isWidgetType() && object->objectName() == window;
  };
  new talevorn::bench::FirstFrame(isWindow, Started, ReportAndClose);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QueueProbe)
