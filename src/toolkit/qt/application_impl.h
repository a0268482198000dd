#pragma once

#include <QApplication>
#include <QObject>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/application.h"

namespace tk {

struct Application::Impl {
  std::unique_ptr<QApplication> qt;
  // Qt's own texts (file dialogs, the fields' menus) in Polish.
  QTranslator qtTexts;
  std::unique_ptr<QObject> activationWatch;
  std::vector<Form*> forms;
  Form* mainForm = nullptr;
  // The form that last became the program's active window; none after it was hidden.
  Form* lastActive = nullptr;
  // Run is inside Qt's message loop; the main form was closed during Run.
  bool running = false;
  bool endRequested = false;

  // A form's window was activated; the rule runs for whichever form is
  // active once the window system's queued activations are all in.
  bool checkPending = false;

  // Runs the form's activation handler when the active form changes to it.
  void Activated(Form& form);
  void CheckActivation();
  // Before the program handles a key or a press: the rule for what came before it.
  void UserInput(QObject* target, bool press);
  Form* FormOf(const QObject* window) const;
  // The program made the form active: the rule runs at once, and what the
  // window system had queued before is settled by it.
  void BroughtUp(Form& form);
  void Forget(Form& form);
  // Ends Run's message loop; outside it there is none to end.
  void EndMessageLoop();
};

}  // namespace tk
