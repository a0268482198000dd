// talevorn-cli: checks, publishes, plays and maps stories from the command line.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/named_file_error.h"
#include "cli/standard_output.h"
#include "files/write_signals.h"
#include "toolkit/error_text.h"

namespace {

using namespace talevorn::cli;

// Ends the run, leaving the story tables to go with the process: freeing
// their texts one by one would take a tenth of a check.
[[noreturn]] void Exit(int status) {
  std::cerr.flush();
  std::_Exit(status);
}

void ShowOutputFailure(const StandardOutputError& failure) {
  // The system's reason is in the locale's own character set already.
  std::cerr << kProgramName << ": standard output: " << tk::WithFinalStop(failure.what()) << '\n';
}

// Puts out what the command wrote before anything goes to standard error;
// false, with the reason shown, when it is lost.
bool CloseOutput(StandardOutput& output) {
  try {
    output.Close();
    return true;
  } catch (const StandardOutputError& failure) {
    ShowOutputFailure(failure);
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  talevorn::IgnoreWriteSignals();
  std::setlocale(LC_ALL, "");
  std::ios::sync_with_stdio(false);
  StandardOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  // A failed write ends the command with the buffer's own StandardOutputError.
  out.exceptions(std::ios::badbit);
  const TerminalText text(TerminalCodeset());
  const Console console{.out = out, .err = std::cerr, .text = text};
  try {
    const int status = RunCommand({argv + 1, argv + argc}, console);
    Exit(CloseOutput(output) ? status : kExitFailure);
  } catch (const StandardOutputError& failure) {
    ShowOutputFailure(failure);
  } catch (const NamedFileError& failure) {
    // The path as it was given: its bytes are the file system's, not a text.
    CloseOutput(output);
    std::cerr << kProgramName << ": " << failure.path() << ": " << text.story(tk::WithFinalStop(failure.what()))
              << '\n';
  } catch (const talevorn::FileError& failure) {
    CloseOutput(output);
    std::cerr << kProgramName << ": " << text.story(tk::WithFinalStop(failure.what())) << '\n';
  } catch (const std::exception& failure) {
    CloseOutput(output);
    std::cerr << kProgramName << ": " << text.own(tk::WithFinalStop(failure.what())) << '\n';
  }
  Exit(kExitFailure);
}
