/*
 * Shows the program's message and error boxes and runs handlers so that their exceptions end in
 * the error box. Both boxes take their caption from the Application instance, so one must exist.
 * While RecordingBoxes holds, they hand their texts to RecordBox and return without opening a
 * window.
 */
#include "toolkit/messages.h"

#include <QMessageBox>
#include <QPushButton>

#include <exception>

#include "toolkit/application.h"
#include "toolkit/dispatch.h"
#include "toolkit/qt_text.h"
#include "toolkit/test_seam.h"

namespace tk {

std::string WithFinalStop(const std::string& message) {
  // Compared unsigned, a letter above 127 counts as greater than ".": "Error" gains a stop, while
  // "Done!" and "Done." stay as they are.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}

void ShowMessage(const std::string& ansi) {
  const std::string& title = Application::Instance().Title();
  if (detail::RecordingBoxes()) {
    detail::RecordBox({testing::ShownBox::Kind::Message, title, ansi});
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, detail::FromAnsi(title), detail::FromAnsi(ansi));
  box.setObjectName(QStringLiteral("MessageDialog"));
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void ShowErrorDisplay(const std::string& ansi) {
  const std::string& title = Application::Instance().Title();
  const std::string text = WithFinalStop(ansi);
  if (detail::RecordingBoxes()) {
    detail::RecordBox({testing::ShownBox::Kind::Error, title, text});
    return;
  }
  QMessageBox box(QMessageBox::Critical, detail::FromAnsi(title), detail::FromAnsi(text), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorDisplay"));
  box.exec();
}

// True only when the handler returned normally; Form::Close keeps the form open on false.
bool detail::RunHandler(const std::function<void()>& handler) noexcept {
  try {
    // The outer try takes what the error display itself throws, which under noexcept would
    // otherwise end the program.
    try {
      handler();
      return true;
    } catch (const std::exception& failure) {
      ShowErrorDisplay(failure.what());
    } catch (...) {
      ShowErrorDisplay("Unknown error");
    }
  } catch (...) {
    // Even the error display failed (out of memory): the message loop must go on.
  }
  return false;
}

void Dispatch(const std::function<void()>& handler) noexcept { detail::RunHandler(handler); }

}  // namespace tk
