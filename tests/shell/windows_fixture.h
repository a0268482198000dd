#pragma once

// The program's three windows for tests that drive them as a user does,
// created once per test program in the start-up order; and where a window
// placed at the desktop's centre stands.

#include <QApplication>
#include <QPoint>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "help/help_window.h"
#include "player/player_window.h"
#include "program_windows_suite.h"
#include "shell/program_windows.h"
#include "toolkit/testing/widgets.h"
#include "user_driver.h"

namespace talevorn {

// The top-left corner of a window's frame when it stands at the desktop's centre.
inline QPoint CentreOf(const QWidget* window) {
  const QRect desktop = window->screen()->geometry();
  const QSize outer = window->frameGeometry().size();
  return desktop.topLeft() + QPoint(std::max(0, (desktop.width() - outer.width()) / 2),
                                    std::max(0, (desktop.height() - outer.height()) / 2));
}

using tk_test::Click;

// Every test starts with only the editor shown, as after start-up.
class WindowsTest : public testing::ProgramWindowsSuite {
 protected:
  void SetUp() override {
    Form3->Hide();
    Form2->Hide();
    Form1->Show();
    QApplication::processEvents();
  }

  static void ClickPomoc() { Click(Form1->Button4); }
};

}  // namespace talevorn
