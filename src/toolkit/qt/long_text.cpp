/*
 * Cuts a long text to a start that a control can lay out, and adds the sign or notice that tells
 * the user so.
 */
#include "toolkit/qt/long_text.h"

#include <string_view>

#include "toolkit/qt/qt_text.h"

namespace tk::detail {

QString StartOf(const std::string& ansi, std::size_t bytes) {
  // A text of exactly `bytes` bytes is still shown whole.
  if (ansi.size() <= bytes) return FromAnsi(ansi);
  return FromAnsi(std::string_view(ansi).substr(0, bytes)) + QChar(0x2026);
}

QString ShownInPart(const std::string& ansi) {
  return StartOf(ansi, kLongestEditableText) +
         QStringLiteral("\n\n[Ten tekst ma %1 znaków: widać tylko jego początek, %2 znaków, i nie można go tu "
                        "zmieniać. Zostaje w historii cały i bez zmian.]")
             .arg(ansi.size())
             .arg(kLongestEditableText);
}

}  // namespace tk::detail
