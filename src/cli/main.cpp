// talevorn-cli: checks, publishes, plays and maps stories from the command line.

#include <clocale>
#include <exception>
#include <iostream>

#include "cli/commands.h"
#include "files/file_error.h"
#include "files/write_signals.h"
#include "toolkit/error_text.h"

int main(int argc, char** argv) {
  talevorn::IgnoreWriteSignals();
  std::setlocale(LC_ALL, "");
  std::ios::sync_with_stdio(false);
  using namespace talevorn::cli;
  const TerminalText text(TerminalCodeset());
  const Console console{.out = std::cout, .err = std::cerr, .text = text};
  try {
    const int status = RunCommand({argv + 1, argv + argc}, console);
    std::cout.flush();
    return status;
  } catch (const talevorn::FileError& failure) {
    std::cout.flush();
    std::cerr << text.story(tk::WithFinalStop(failure.what())) << '\n';
  } catch (const std::exception& failure) {
    std::cout.flush();
    std::cerr << text.own(tk::WithFinalStop(failure.what())) << '\n';
  }
  return kExitFailure;
}
