#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/testing/widgets.h"
#include "waiting.h"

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

// Shows the form and waits until the window system has made it active.
inline bool ShowActive(tk::Form& form) {
  form.Show();
  if (!WaitUntilActive(tk::testing::Window(form))) return false;
  HandlePendingEvents();
  return true;
}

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
