// The main of the command-line tests: each test's folders are removed when it ends.

#include <gtest/gtest.h>

#include "cli_run.h"

namespace {

class TestFolderRemoval : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { talevorn::cli_test::RemoveTestFolder(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestFolderRemoval);
  return RUN_ALL_TESTS();
}
