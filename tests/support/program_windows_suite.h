#pragma once

// A suite of tests on the program's windows, all of them built, as the
// passes after the editor's first frame build them; they live for the suite.

#include <gtest/gtest.h>

#include <memory>

#include "shell/program_windows.h"

namespace talevorn::testing {

class ProgramWindowsSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    windows_ = std::make_unique<ProgramWindows>();
    windows_->BuildEveryWindow();
  }
  static void TearDownTestSuite() { windows_.reset(); }

  static inline std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace talevorn::testing
