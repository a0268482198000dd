#pragma once

// The program's windows, made once for the test program, and each test
// starting with only the editor shown and active, after "Nowy".

#include <gtest/gtest.h>

#include <memory>

#include "editor/editor_window.h"
#include "help/help_window.h"
#include "history/history_window.h"
#include "overview/overview_window.h"
#include "player/player_window.h"
#include "program_windows_suite.h"
#include "scratch_folder.h"
#include "shell/program_windows.h"
#include "toolkit/testing/dialog_seam.h"
#include "user_driver.h"

namespace talevorn::testing {

class ProgramTest : public ProgramWindowsSuite {
 protected:
  void SetUp() override {
    Form5->Hide();
    Form4->Hide();
    Form3->Hide();
    if (Form2->Visible()) Form2->Close();
    ASSERT_TRUE(tk_test::BroughtForward(*Form1));
    tk::testing::ClearDialogAnswers();
    tk::testing::TakeShownBoxes();
    tk_test::Click(Form1->Button1);
  }

  void TearDown() override {
    Form5->Hide();
    Form4->Hide();
  }

  static EditingDocument& Document() { return windows_->Document(); }

  ScratchFolder folder_;
};

}  // namespace talevorn::testing
