#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "toolkit/text_range.h"

namespace tk::detail {

// The red wavy line under a misspelled word.
QTextCharFormat MisspelledFormat();

// Underlines the misspelled words of each paragraph of a text box's document
// when that paragraph changes: a keystroke has only its own paragraph checked.
class MisspellingHighlighter : public QSyntaxHighlighter {
 public:
  MisspellingHighlighter(QTextDocument* document, MisspellingFinder finder);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  MisspellingFinder finder_;
};

// The finder's ranges for a text; none when the finder fails.
std::vector<TextRange> MisspellingsOf(const MisspellingFinder& finder, const QString& text);

}  // namespace tk::detail
