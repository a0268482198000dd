#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <functional>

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

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TypedTextFilter filter_;
};

}  // namespace tk
