/*
 * Routes undo and redo keys to a form's handlers unless the text field receiving them has typing
 * of its own to undo or redo. One filter object, owned by the window, sees the events first. KeyOf
 * turns each into an undo key or None, then FieldTakes settles whether the field keeps it or a
 * handler runs.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "toolkit/form.h"
#include "toolkit/messages.h"
#include "toolkit/qt/form_window.h"

namespace tk {
namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey KeyOf(const QKeyEvent& event) {
  // Other flags, such as the keypad one, are masked out so that the exact comparisons below still
  // match.
  const Qt::KeyboardModifiers held =
      event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (event.key() == Qt::Key_Z && held == Qt::ControlModifier) return UndoKey::Undo;
  if (event.key() == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier)) return UndoKey::Redo;
  if (event.key() == Qt::Key_Y && held == Qt::ControlModifier) return UndoKey::Redo;
  return UndoKey::None;
}

// Whether the widget would undo (redo) typing of its own.
bool FieldTakes(const QObject* widget, UndoKey key) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
    return !line->isReadOnly() && (key == UndoKey::Undo ? line->isUndoAvailable() : line->isRedoAvailable());
  }
  if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
    const QTextDocument& document = *box->document();
    return !box->isReadOnly() && (key == UndoKey::Undo ? document.isUndoAvailable() : document.isRedoAvailable());
  }
  return false;
}

// Sees the keys on their way to the form's window and its controls.
class UndoKeys : public QObject {
 public:
  UndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo)
      : QObject(&window), undo_(std::move(undo)), redo_(std::move(redo)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const UndoKey key = KeyOf(*static_cast<QKeyEvent*>(event));
    // A read-only field, or one with nothing left to undo, does not keep Ctrl+Z, so the same key
    // then reaches undo_.
    if (key == UndoKey::None || FieldTakes(watched, key)) return false;
    // Taken here: an accepted override keeps the window's shortcuts out, and
    // the key press itself reaches no field.
    event->accept();
    // One keystroke can arrive as an override and then as a press; dispatching on both would undo
    // twice.
    if (event->type() == QEvent::KeyPress) Dispatch(key == UndoKey::Undo ? undo_ : redo_);
    return true;
  }

 private:
  std::function<void()> undo_;
  std::function<void()> redo_;
};

}  // namespace

void Form::SetUndoKeys(std::function<void()> undo, std::function<void()> redo) {
  QWidget& window = Handle();
  auto* keys = new UndoKeys(window, std::move(undo), std::move(redo));
  window.installEventFilter(keys);
  // Only children present now get the filter, so the form's fields must exist before this call.
  for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(keys);
}

}  // namespace tk
