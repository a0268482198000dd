#pragma once

// The application object: Qt's QApplication behind it, the application title
// made from the executable's name, the main form and the message loop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tk {

class Form;

// "PROGRAM.EXE" -> "Program": the file name without its folder, cut before
// its first ".", every letter after the first in lower case.
std::string ApplicationTitleFor(std::string_view executablePath);

// The exit status of a program whose windows have no display to go to.
inline constexpr int kExitNoDisplay = 2;

class Application {
 public:
  // Takes Qt's own arguments out of argc/argv; the program reads no others.
  // When the window system cannot be reached (no display, or one that does
  // not answer), the program writes `noDisplayLine` and a line break to its
  // error output, nothing else, and ends with kExitNoDisplay.
  Application(int& argc, char** argv, std::string noDisplayLine = "no display");
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Instance();

  const std::string& Title() const;
  // The first form created; closing it ends the message loop.
  Form* MainForm() const;
  // Shows the main form centred on the desktop and runs the message loop
  // until the main form is closed; returns the exit code (0).
  int Run();
  // Runs the handler through the dispatch once the message loop has taken
  // what is queued before it: queued before Run, after the main form is up.
  // Any thread may post; the handler runs on the loop's.
  void Post(std::function<void()> handler);
  // Lets pending window events happen (tests and modal waits).
  void ProcessEvents();
  // The picture, in XPM form, that every window's caption bar and the
  // program's taskbar button show.
  void SetIcon(const char* const* xpm);

 private:
  friend class Form;
  void Register(Form* form);
  void Unregister(Form* form);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tk
