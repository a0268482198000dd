// talevorn-cli: checks, publishes, plays and maps stories from the command line.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/named_file_error.h"
#include "files/write_signals.h"
#include "toolkit/error_text.h"

namespace {

// Ends the run once the output is out, leaving the story tables to go with
// the process: freeing their texts one by one would take a tenth of a check.
[[noreturn]] void Exit(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
  talevorn::IgnoreWriteSignals();
  std::setlocale(LC_ALL, "");
  std::ios::sync_with_stdio(false);
  using namespace talevorn::cli;
  const TerminalText text(TerminalCodeset());
  const Console console{.out = std::cout, .err = std::cerr, .text = text};
  try {
    Exit(RunCommand({argv + 1, argv + argc}, console));
  } catch (const NamedFileError& failure) {
    // The path as it was given: its bytes are the file system's, not a text.
    std::cout.flush();
    std::cerr << kProgramName << ": " << failure.path() << ": " << text.story(tk::WithFinalStop(failure.what()))
              << '\n';
  } catch (const talevorn::FileError& failure) {
    std::cout.flush();
    std::cerr << kProgramName << ": " << text.story(tk::WithFinalStop(failure.what())) << '\n';
  } catch (const std::exception& failure) {
    std::cout.flush();
    std::cerr << kProgramName << ": " << text.own(tk::WithFinalStop(failure.what())) << '\n';
  }
  Exit(kExitFailure);
}
