#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>

namespace tk {

// The text box behind Memo: text the user types, pastes or drops enters only
// as the program will read it, and Enter can be passed on to the window.
class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(QWidget* parent);

  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool on) { wantReturns_ = on; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QString Admitted(const QString& text) const;

  bool wantReturns_ = true;
};

}  // namespace tk
