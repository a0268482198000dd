/*
 * Polls for conditions while Qt's events run, drains the queue, and lets a test act on a modal
 * dialog from a timer. An OnNextModal has to exist before the call that opens the dialog, because
 * that call blocks in an event loop of its own where only the timer can still reach the test's
 * code. Its polling has two phases, split by acted_: first waiting for the dialog, then waiting
 * for it to go.
 */
#include "waiting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>

namespace tk_test {

bool WaitFor(const std::function<bool()>& condition, const std::string& what, int limitMs) {
  if (QTest::qWaitFor(condition, limitMs)) return true;
  ADD_FAILURE() << "waited " << limitMs << " ms in vain for " << what;
  return false;
}

bool WaitUntilActive(const QWidget* window) {
  return WaitFor([window] { return QApplication::activeWindow() == window; },
                 window->objectName().toStdString() + " to become the active window");
}

void Settle() {
  // Each round handles what the round before posted: a window-system event
  // queues the program's reaction to it.
  for (int round = 0; round < 4; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

OnNextModal::OnNextModal(std::function<void(QWidget&)> act, Kind kind, int limitMs)
    : act_(std::move(act)), kind_(kind), limitMs_(limitMs) {
  clock_.start();
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start(10);
}

QWidget* OnNextModal::Shown() const {
  return kind_ == Kind::PopUp ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
}

void OnNextModal::Poll() {
  QWidget* dialog = Shown();
  if (!acted_) {
    if (dialog != nullptr && dialog->isVisible() && (kind_ == Kind::PopUp || QApplication::activeWindow() == dialog)) {
      // Set before the action runs, because the action may run events itself; the timer would then
      // call Poll again and act twice.
      acted_ = true;
      // The limit counts afresh for the second phase, however long the dialog took to come up.
      clock_.restart();
      act_(*dialog);
    } else if (clock_.elapsed() > limitMs_) {
      ADD_FAILURE() << "no modal dialog came up and became active within " << limitMs_ << " ms";
      poll_.stop();
    }
    return;
  }
  if (dialog == nullptr) {
    poll_.stop();
  } else if (clock_.elapsed() > limitMs_) {
    ADD_FAILURE() << "the modal dialog was still up " << limitMs_ << " ms after the test acted on it";
    if (auto* shown = qobject_cast<QDialog*>(dialog)) shown->reject();
    if (kind_ == Kind::PopUp) dialog->close();
    poll_.stop();
  }
}

}  // namespace tk_test
