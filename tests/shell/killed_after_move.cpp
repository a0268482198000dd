// Linked with the program's own main: once the editor is up and the
// start-up has asked what it asks, a start-up hook types an event's text and
// a title as the user would, moves to the next event with the up-down's
// arrow, and prints "moved" on its standard output. The test that started
// it then kills it.

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>

#include "editor/editor_window.h"
#include "model/story.h"
#include "user_driver.h"

namespace {

void TypeAndMove() {
  using talevorn::Form1;
  tk_test::Type(Form1->Memo1, "Zapisane przed awarią");
  tk_test::Type(Form1->Edit50, "Awaria");
  tk_test::ClickUpArrow(Form1->UpDown1);
  std::puts(talevorn::CurrentEvent == 2 ? "moved" : "not moved");
  std::fflush(stdout);
}

void WhenTheEditorIsUp() {
  using talevorn::Form1;
  if (Form1 == nullptr || !Form1->Visible() || talevorn::FirstActivationFlag != 1 ||
      QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(1, WhenTheEditorIsUp);
    return;
  }
  // What the start-up posted before the message loop began runs first.
  QMetaObject::invokeMethod(qApp, TypeAndMove, Qt::QueuedConnection);
}

void QueueTheUser() { QTimer::singleShot(0, WhenTheEditorIsUp); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QueueTheUser)
