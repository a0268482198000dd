#pragma once

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <functional>
#include <vector>

#include "toolkit/context_menu.h"
#include "toolkit/qt/long_text.h"
#include "toolkit/text_range.h"

namespace tk {

// Sees every change of a field's text. A change the user made (typing,
// pasting, dropping, an input method) keeps only what fits the typing limit,
// on one line, in characters Windows-1250 can hold; a text the program sets
// passes unchanged, whatever its length.
class TypedTextFilter : public QValidator {
 public:
  explicit TypedTextFilter(QLineEdit& field);

  int maxTyped = 0;
  bool programSetting = false;

  State validate(QString& input, int& position) const override;

 private:
  QString before_;  // the field's text before the change under way
};

class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(QWidget* parent);

  TypedTextFilter& Filter() { return filter_; }
  std::function<void(int key)> onKeyDown;
  std::vector<ContextMenuExtender> extenders;
  // A text too long to show whole, shown by its start and read-only.
  detail::HeldText held;

  void SetMisspellingFinder(MisspellingFinder finder);
  // Underlines what the finder finds in the text as it is now. The marks
  // are input-method formats, the way a line edit shows formatted text.
  void Mark();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TypedTextFilter filter_;
  MisspellingFinder finder_;
  bool marked_ = false;     // some marks are shown
  bool composing_ = false;  // an input method shows text being composed, with formats of its own
};

}  // namespace tk
