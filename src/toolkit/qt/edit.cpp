/*
 * Gives the toolkit a one-line text field. A user's change passes the filter, as the field's
 * validator, before textChanged is emitted; that signal then updates the filter's copy of the
 * text, the misspelling marks and OnChange, in the order they were connected. SetText raises
 * programSetting so that its text passes the filter unchanged. A text too long to show is kept in
 * held, which Text returns while the field shows only its start, read-only.
 */
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <limits>

#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/qt/edit_widget.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/misspelling_highlighter.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/pop_up_menu.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

TypedTextFilter::TypedTextFilter(QLineEdit& field) : QValidator(&field) {
  // textChanged comes after validation, so while validate runs, before_ is still the old text. The
  // program's texts update it too.
  QObject::connect(&field, &QLineEdit::textChanged, this, [this, &field] { before_ = field.text(); });
}

QValidator::State TypedTextFilter::validate(QString& input, int& position) const {
  if (programSetting || input == before_) return Acceptable;
  // The change replaced the characters between a common start and a common
  // end by those before the cursor: the cursor stands after what came in.
  const qsizetype end = std::clamp<qsizetype>(input.size() - position, 0, before_.size());
  qsizetype tail = 0;
  while (tail < end && input.at(input.size() - 1 - tail) == before_.at(before_.size() - 1 - tail)) ++tail;
  // The tail is taken off so that no character counts twice: an "a" typed inside "aa" gives "aaa"
  // with the cursor at 2, so tail 1, head 1 and one added "a".
  const qsizetype headLimit = std::min(input.size(), before_.size()) - tail;
  qsizetype head = 0;
  while (head < headLimit && input.at(head) == before_.at(head)) ++head;

  const QString added = input.mid(head, input.size() - tail - head);
  QString admitted = detail::Encodable(detail::OnOneLine(added));
  if (maxTyped > 0) {
    // With maxTyped 5, pasting "xyz" after "abcd" has head 4 and tail 0, so room is 1 and only "x"
    // comes in. Deleting from a text over the limit still works, as it adds nothing.
    const qsizetype room = std::max<qsizetype>(0, maxTyped - (head + tail));
    if (admitted.size() > room) admitted.truncate(room);
    // A keystroke with no room left changes nothing, not even the selection it would replace.
    if (admitted.isEmpty() && !added.isEmpty()) {
      input = before_;
      position = static_cast<int>(std::min<qsizetype>(head, before_.size()));
      return Acceptable;
    }
  }
  if (admitted != added) {
    input = before_.left(head) + admitted + before_.right(tail);
    position = static_cast<int>(head + admitted.size());
  }
  return Acceptable;
}

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent), filter_(*this) {
  // The limit is the filter's, for typing only; the field itself holds any length.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(&filter_);
  connect(this, &QLineEdit::textChanged, this, &EditWidget::Mark);
}

void EditWidget::SetMisspellingFinder(MisspellingFinder finder) {
  finder_ = std::move(finder);
  Mark();
}

void EditWidget::Mark() {
  // The event sent below has an empty preedit string, which would end the composition under way.
  if (composing_) return;
  QList<QInputMethodEvent::Attribute> marks;
  if (finder_) {
    const QTextCharFormat misspelled = detail::MisspelledFormat();
    // An input method's formats start at the cursor.
    for (const TextRange& range : detail::MisspellingsOf(finder_, text()))
      marks.append({QInputMethodEvent::TextFormat, range.start - cursorPosition(), range.length, misspelled});
  }
  // With marks still shown, the event goes out even with an empty list, which removes them.
  if (marks.isEmpty() && !marked_) return;
  marked_ = !marks.isEmpty();
  QInputMethodEvent formats(QString(), marks);
  QLineEdit::inputMethodEvent(&formats);
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
  QLineEdit::inputMethodEvent(event);
  const bool wasComposing = composing_;
  composing_ = !event->preeditString().isEmpty();
  // The input method's formats took the marks' place while it composed.
  if (wasComposing && !composing_) {
    // Makes Mark send its event even when it finds nothing, clearing the input method's formats. A
    // composition given up may leave the text unchanged, so textChanged alone would not bring the
    // marks back.
    marked_ = true;
    Mark();
  }
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
  if (extenders.empty()) {
    QLineEdit::contextMenuEvent(event);
    return;
  }
  // A menu opened from the keyboard is about the cursor's place, not the pointer's.
  const int position = event->reason() == QContextMenuEvent::Mouse ? cursorPositionAt(event->pos()) : cursorPosition();
  detail::PopUp(createStandardContextMenu(), event->globalPos(), position, extenders);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  // The handler runs before the field takes the key, so it sees the text without it, and it cannot
  // hold the key back.
  if (onKeyDown) {
    const int key = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? kKeyEnter : event->key();
    Dispatch([this, key] { onKeyDown(key); });
  }
  QLineEdit::keyPressEvent(event);
}

namespace {

EditWidget& Field(QWidget* widget) { return *static_cast<EditWidget*>(widget); }

}  // namespace

Edit::Edit(Form& owner, const char* name, int left, int top, int width, int height)
    : Control(owner, new detail::Native(new EditWidget(detail::WindowOf(owner))), name, left, top, width, height) {
  Field(detail::WidgetOf(*this)).onKeyDown = [this](int key) {
    if (OnKeyDown) OnKeyDown(key);
  };
  QObject::connect(&Field(detail::WidgetOf(*this)), &QLineEdit::textChanged, [this] {
    if (OnChange) Dispatch(OnChange);
  });
}

std::string Edit::Text() const {
  const EditWidget& field = Field(detail::WidgetOf(*this));
  return field.held ? *field.held : detail::ToAnsi(field.text());
}

void Edit::SetText(const std::string& ansi) {
  EditWidget& field = Field(detail::WidgetOf(*this));
  // held is settled before setText, whose textChanged runs OnChange at once: Text must already
  // return the new text there.
  field.held.reset();
  if (detail::IsTooLong(ansi)) field.held = ansi;
  field.setReadOnly(field.held.has_value());
  field.Filter().programSetting = true;
  field.setText(field.held ? detail::StartOf(ansi, detail::kLongestShownLine) : detail::FromAnsi(ansi));
  field.Filter().programSetting = false;
  if (field.held) field.setCursorPosition(0);
}

// A negative limit becomes 0, which means no limit.
void Edit::SetMaxTyped(int characters) { Field(detail::WidgetOf(*this)).Filter().maxTyped = std::max(0, characters); }

void Edit::SetMisspellingFinder(MisspellingFinder finder) {
  Field(detail::WidgetOf(*this)).SetMisspellingFinder(std::move(finder));
}

void Edit::FindMisspellingsAgain() { Field(detail::WidgetOf(*this)).Mark(); }

void Edit::AddContextMenuExtender(ContextMenuExtender extender) {
  Field(detail::WidgetOf(*this)).extenders.push_back(std::move(extender));
}

void Edit::ReplaceAsTyped(TextRange range, const std::string& ansi) {
  EditWidget& field = Field(detail::WidgetOf(*this));
  // insert works on a read-only field too: it would change the shown start while Text went on
  // returning the held text.
  if (field.isReadOnly()) return;
  // insert replaces this selection and, with programSetting off, passes the filter, so the typing
  // limit holds here too.
  field.setSelection(range.start, range.length);
  field.insert(detail::FromAnsi(ansi));
}

void Edit::SetRightToLeftReading(bool on) {
  // Under a left-to-right locale the field's direction and alignment stay untouched, whatever is
  // asked.
  if (QLocale().textDirection() != Qt::RightToLeft) return;
  EditWidget& field = Field(detail::WidgetOf(*this));
  field.setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
  field.setAlignment(on ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace tk
