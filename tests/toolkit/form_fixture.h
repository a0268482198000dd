#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>

#include <ostream>

#include "row_name.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/testing/widgets.h"
#include "user_driver.h"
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

// The line breaks a user can paste, each as a named row.
struct LineBreak {
  const char* name;
  QString text;
  friend void PrintTo(const LineBreak& c, std::ostream* os) { *os << c.name; }
};

inline const LineBreak kLineBreaks[] = {
    {"CrLf", QStringLiteral("\r\n")},
    {"Cr", QStringLiteral("\r")},
    {"Lf", QStringLiteral("\n")},
    {"LineSeparator", QString(QChar::LineSeparator)},
    {"ParagraphSeparator", QString(QChar::ParagraphSeparator)},
};

using talevorn::testing::RowName;

}  // namespace tk_test
