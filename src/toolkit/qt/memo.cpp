/*
 * Runs the multi-line text box: what may enter it, how its text is read and set, and how its lines
 * are counted. Typed, composed, pasted and program-made replacements all pass through Admitted
 * before they reach the document. A text set by the program that is too long to edit is held as
 * bytes beside the document, which then shows only its start and is read-only. The program's text
 * ends a line with two characters and the document with one, so positions are converted on their
 * way in and out.
 */
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/memo_widget.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/pop_up_menu.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

MemoWidget::MemoWidget(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // With no horizontal scroll bar, a word wider than the box has to break inside or its end could
  // not be seen.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

// The form in which a text may enter the box: on one line if the box takes no returns, otherwise
// with Unicode line and paragraph separators turned into plain line breaks before Encodable sees
// them.
QString MemoWidget::Admitted(const QString& text) const {
  if (!wantReturns_) return detail::Encodable(detail::OnOneLine(text));
  QString breaks = text;
  breaks.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
  return detail::Encodable(breaks);
}

void MemoWidget::keyPressEvent(QKeyEvent* event) {
  if (!wantReturns_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // Ignored, the key travels on to the parent window instead of ending here.
    event->ignore();
    return;
  }
  const QString admitted = Admitted(event->text());
  if (admitted == event->text()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  // The same key press with the admitted text in place of its own.
  QKeyEvent cleaned(event->type(), event->key(), event->modifiers(), admitted, event->isAutoRepeat(),
                    static_cast<quint16>(event->count()));
  QPlainTextEdit::keyPressEvent(&cleaned);
  // Qt looks at the original event to decide whether the parent gets the key too.
  event->setAccepted(cleaned.isAccepted());
}

void MemoWidget::inputMethodEvent(QInputMethodEvent* event) {
  const QString admitted = Admitted(event->commitString());
  if (admitted == event->commitString()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  // Only committed text is filtered; the text still being composed passes as it is, and the
  // replacement range is kept so that the commit lands where the input method meant it.
  QInputMethodEvent cleaned(event->preeditString(), event->attributes());
  cleaned.setCommitString(admitted, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&cleaned);
}

bool MemoWidget::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MemoWidget::insertFromMimeData(const QMimeData* source) {
  // A fresh object carrying plain text only, so no other format from the source comes along.
  QMimeData cleaned;
  cleaned.setText(Admitted(source->text()));
  QPlainTextEdit::insertFromMimeData(&cleaned);
}

void MemoWidget::TypeOver(QTextCursor selection, const QString& text) {
  // insertPlainText would change even a read-only box, so the check has to be made here.
  if (isReadOnly()) return;
  setTextCursor(selection);
  insertPlainText(Admitted(text));
}

// Each paragraph before the position adds one for its second line-break character. In "ab\r\ncd"
// the c is at 3 in the document, in block 1, and so at 4 in the text.
int MemoWidget::TextPosition(int documentPosition) const {
  return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

// The reverse of TextPosition. In "ab\r\ncd", 4 is past the first block's last position, 2, so the
// second block is taken, which starts at 4 in the text: the result is 3. Position 3, between \r
// and \n, also gives 3, and one past the end gives the document's end.
int MemoWidget::DocumentPosition(int textPosition) const {
  QTextBlock block = document()->begin();
  for (; block.next().isValid(); block = block.next()) {
    if (textPosition <= block.position() + block.blockNumber() + block.length() - 1) break;
  }
  const int within = textPosition - (block.position() + block.blockNumber());
  return block.position() + std::clamp(within, 0, block.length() - 1);
}

void MemoWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (extenders.empty()) {
    QPlainTextEdit::contextMenuEvent(event);
    return;
  }
  // A menu opened by mouse concerns the place under the pointer, one opened from the keyboard the
  // place of the text cursor.
  const int position = event->reason() == QContextMenuEvent::Mouse ? cursorForPosition(event->pos()).position()
                                                                   : textCursor().position();
  detail::PopUp(createStandardContextMenu(), event->globalPos(), TextPosition(position), extenders);
}

namespace {

MemoWidget& Box(QWidget* widget) { return *static_cast<MemoWidget*>(widget); }

}  // namespace

Memo::Memo(Form& owner, const char* name, int left, int top, int width, int height)
    : Control(owner, new detail::Native(new MemoWidget(detail::WindowOf(owner))), name, left, top, width, height) {
  QObject::connect(&Box(detail::WidgetOf(*this)), &QPlainTextEdit::textChanged, [this] {
    if (OnChange) Dispatch(OnChange);
  });
}

std::string Memo::Text() const {
  const MemoWidget& box = Box(detail::WidgetOf(*this));
  // The document has only the start and a notice, which must not be taken for the text.
  if (box.held) return *box.held;
  // toPlainText would turn non-breaking spaces into ordinary ones.
  QString text = box.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return detail::ToAnsi(text);
}

namespace {

// Read-only as the program set it, or while the box holds a text too long to change.
void ApplyReadOnly(MemoWidget& box) {
  // The program's own setting is kept apart, so a short text set after a long one brings it back.
  const bool readOnly = box.readOnlyAsSet || box.held.has_value();
  // Has to come before the interaction flags, which it resets.
  box.setReadOnly(readOnly);
  // A read-only box that has the focus shows it by its text cursor, which
  // the keys move and select with, as in a box that can be changed.
  if (readOnly) box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace

// The document is changed last: a textChanged handler that calls Text then already finds the new
// held text, or none.
void Memo::SetText(const std::string& ansi) {
  MemoWidget& box = Box(detail::WidgetOf(*this));
  box.held.reset();
  if (detail::IsTooLong(ansi)) box.held = ansi;
  ApplyReadOnly(box);
  box.setPlainText(box.held ? detail::ShownInPart(ansi) : detail::FromAnsi(ansi));
}

void Memo::SetReadOnly(bool readOnly) {
  MemoWidget& box = Box(detail::WidgetOf(*this));
  box.readOnlyAsSet = readOnly;
  ApplyReadOnly(box);
}

void Memo::SetWantReturns(bool wantReturns) { Box(detail::WidgetOf(*this)).SetWantReturns(wantReturns); }

void Memo::SetVerticalScrollBar(bool on) {
  Box(detail::WidgetOf(*this)).setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool Memo::HasVerticalScrollBar() const {
  return Box(detail::WidgetOf(*this)).verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

// Counts lines as wrapped on screen. For a held text these are the lines of the part shown.
int Memo::DisplayedLineCount() const {
  const MemoWidget& box = Box(detail::WidgetOf(*this));
  // The viewport's width as the box lays it out, worked out from the frame
  // and the scroll bar so that it holds before the box was ever shown.
  int viewport = box.contentsRect().width();
  if (box.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) viewport -= box.verticalScrollBar()->sizeHint().width();
  const QTextDocument& document = *box.document();

  int lines = 0;
  const auto* own = qobject_cast<const QPlainTextDocumentLayout*>(document.documentLayout());
  if (own != nullptr && box.isVisible() && box.viewport()->width() == viewport) {
    // The box lays its text out at that width already: its own lines are
    // counted, and a long text is not laid out a second time.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // Blocks are laid out lazily, and one not yet laid out would count no lines.
      own->ensureBlockLayout(block);
      lines += block.layout()->lineCount();
    }
  } else {
    // A box not shown yet lays its text out only once it is: each paragraph
    // is laid out here as it will be then.
    const qreal lineWidth = viewport - 2 * document.documentMargin();
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(box.wordWrapMode());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      QTextLayout layout(block.text(), document.defaultFont());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line ends, and so where the next createLine begins. An empty
        // paragraph still yields one line.
        line.setLineWidth(lineWidth);
        ++lines;
      }
      layout.endLayout();
    }
  }
  // A final line break leaves an empty last line, which does not count.
  if (document.lastBlock().text().isEmpty()) --lines;
  // An empty text gives 1 - 1 = 0, and "a\r\n" gives 2 - 1 = 1.
  return lines;
}

void Memo::SetMisspellingFinder(MisspellingFinder finder) {
  MemoWidget& box = Box(detail::WidgetOf(*this));
  // The old highlighter goes before a new one takes the document; an empty finder just turns the
  // marking off.
  box.highlighter.reset();
  if (!finder) return;
  box.highlighter = std::make_unique<detail::MisspellingHighlighter>(box.document(), std::move(finder));
  // At once, not only when Qt gets round to it.
  box.highlighter->rehighlight();
}

// For when the finder would now answer differently about the same text.
void Memo::FindMisspellingsAgain() {
  MemoWidget& box = Box(detail::WidgetOf(*this));
  if (box.highlighter) box.highlighter->rehighlight();
}

void Memo::AddContextMenuExtender(ContextMenuExtender extender) {
  Box(detail::WidgetOf(*this)).extenders.push_back(std::move(extender));
}

// Both ends are converted separately because the range may span line breaks: in "ab\r\ncd", start
// 1 and length 4 become 1 to 4 in the document. A length of 0 inserts, and a read-only box stays
// unchanged.
void Memo::ReplaceAsTyped(TextRange range, const std::string& ansi) {
  MemoWidget& box = Box(detail::WidgetOf(*this));
  QTextCursor selection(box.document());
  selection.setPosition(box.DocumentPosition(range.start));
  selection.setPosition(box.DocumentPosition(range.start + range.length), QTextCursor::KeepAnchor);
  box.TypeOver(selection, detail::FromAnsi(ansi));
}

void Memo::ScrollToTop() {
  MemoWidget& box = Box(detail::WidgetOf(*this));
  box.moveCursor(QTextCursor::Start);
  box.verticalScrollBar()->setValue(0);
}

}  // namespace tk
