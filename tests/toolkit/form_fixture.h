#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace tk_test {

// A form that counts how often its activation handler ran.
struct CountingForm {
  explicit CountingForm(const char* name, int width = 240, int height = 120) : form(name, width, height) {
    form.OnActivate = [this] { ++activations; };
  }
  ~CountingForm() { form.Hide(); }

  tk::Form form;
  int activations = 0;
};

// Lets the window system's queued activations and moves arrive.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QApplication::processEvents();
    QTest::qWait(5);
  }
}

// Rejects a modal dialog that a failed test left up, so the test ends
// instead of waiting; disarmed when the guard goes.
class ModalGuard {
 public:
  ModalGuard() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
  }
  void Arm() { timer_.start(5000); }

 private:
  QTimer timer_;
};

// Types any text as a keyboard with such keys would; QTest::keyClicks takes only ASCII.
inline void Type(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
  }
}

inline void Paste(QWidget* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  QTest::keySequence(field, QKeySequence::Paste);
}

}  // namespace tk_test
