#pragma once

#include <gtest/gtest.h>

#include <QTest>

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

}  // namespace tk_test
