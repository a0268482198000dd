#pragma once

// Runs the real talevorn-cli binary with a given standard input and
// environment, and collects what it wrote and how it ended.

#include <string>
#include <vector>

#include "bytes.h"
#include "row_name.h"
#include "story_builder.h"
#include "windows_1250.h"

namespace talevorn::cli_test {

struct CliRun {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// The environment is exactly env (the default: a UTF-8 locale, no COLUMNS);
// the program starts in the folder cwd, or where the test runs when it is empty;
// with closedOutput it starts with no standard output at all.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
              const std::vector<std::string>& env = {"LC_ALL=C.UTF-8"}, const std::string& cwd = "",
              bool closedOutput = false);

// A fresh, empty folder inside the running test's own folder, which goes
// with everything in it when the test ends (cli_main.cpp).
std::string FreshDir();
void RemoveTestFolder();
bool Exists(const std::string& path);

// What the tests share, here by the command-line tests' own names.
using talevorn::testing::Ansi;
using talevorn::testing::EventSpec;
using talevorn::testing::LoadStory;
using talevorn::testing::OptionSpec;
using talevorn::testing::ReadBytes;
using talevorn::testing::RowName;
using talevorn::testing::StorySpec;
using talevorn::testing::Utf8;
using talevorn::testing::WriteBytes;
using talevorn::testing::WriteGame;
using talevorn::testing::WriteProject;

}  // namespace talevorn::cli_test
