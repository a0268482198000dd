#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <memory>
#include <vector>

#include "toolkit/context_menu.h"
#include "toolkit/qt/long_text.h"
#include "toolkit/qt/misspelling_highlighter.h"

namespace tk {

// The text box behind Memo: text the user types, pastes or drops enters only
// as the program will read it, and Enter can be passed on to the window.
class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(QWidget* parent);

  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool on) { wantReturns_ = on; }
  // Puts the text where the cursor's selection is, as typing it would.
  void TypeOver(QTextCursor selection, const QString& text);
  // The place in the document as a position in the control's Text(), where
  // each line break is "\r\n", and back.
  int TextPosition(int documentPosition) const;
  int DocumentPosition(int textPosition) const;

  std::unique_ptr<detail::MisspellingHighlighter> highlighter;
  // A text too long to show whole, shown in part and read-only.
  detail::HeldText held;
  // Read-only as the program set it, whatever text it holds.
  bool readOnlyAsSet = false;
  std::vector<ContextMenuExtender> extenders;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString Admitted(const QString& text) const;

  bool wantReturns_ = true;
};

}  // namespace tk
