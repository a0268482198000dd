#include <QKeySequence>
#include <QShortcut>

#include "toolkit/form.h"
#include "toolkit/messages.h"
#include "toolkit/qt/form_window.h"

namespace tk {

void Form::AddShortcut(const std::string& keys, std::function<void()> handler) {
  // The window owns the shortcut, so it goes with the form.
  auto* shortcut =
      new QShortcut(QKeySequence(QString::fromLatin1(keys.c_str()), QKeySequence::PortableText), &Handle());
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, shortcut, [handler = std::move(handler)] { Dispatch(handler); });
}

}  // namespace tk
