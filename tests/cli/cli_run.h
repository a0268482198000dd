#pragma once

// Runs the real talevorn-cli binary with a given standard input and
// environment, and collects what it wrote and how it ended.

#include <string>
#include <vector>

namespace talevorn::cli_test {

struct CliRun {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// The environment is exactly env (the default: a UTF-8 locale, no COLUMNS).
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "",
              const std::vector<std::string>& env = {"LC_ALL=C.UTF-8"});

// A fresh, empty folder inside the running test's own folder, which goes
// with everything in it when the test ends (cli_main.cpp).
std::string FreshDir();
void RemoveTestFolder();
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// The same text in the story files' Windows-1250, and back.
std::string Ansi(const std::string& utf8);
std::string Utf8(const std::string& ansi);

}  // namespace talevorn::cli_test
