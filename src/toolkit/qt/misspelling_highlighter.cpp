#include "toolkit/qt/misspelling_highlighter.h"

#include <exception>

#include "toolkit/qt/qt_text.h"

namespace tk::detail {

QTextCharFormat MisspelledFormat() {
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  format.setUnderlineColor(Qt::red);
  return format;
}

MisspellingHighlighter::MisspellingHighlighter(QTextDocument* document, MisspellingFinder finder)
    : QSyntaxHighlighter(document), finder_(std::move(finder)) {}

void MisspellingHighlighter::highlightBlock(const QString& text) {
  const QTextCharFormat misspelled = MisspelledFormat();
  for (const TextRange& range : MisspellingsOf(finder_, text)) setFormat(range.start, range.length, misspelled);
}

std::vector<TextRange> MisspellingsOf(const MisspellingFinder& finder, const QString& text) {
  try {
    return finder(ToAnsi(text));
  } catch (const std::exception&) {
    // Out of memory: the text stays unmarked. A box here would come up in
    // the middle of the control's own layout or input handling.
    return {};
  }
}

}  // namespace tk::detail
