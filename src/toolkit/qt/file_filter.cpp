/*
 * Turns a filter text of alternating names and patterns into the entries and default extensions a
 * file dialog needs.
 */
#include "toolkit/qt/file_filter.h"

#include "toolkit/qt/qt_text.h"

namespace tk::detail {

QString ExtensionOf(const QString& pattern) {
  QString extension = pattern.trimmed();
  if (extension.startsWith(u'*')) extension.remove(0, 1);
  if (extension.startsWith(u'.')) extension.remove(0, 1);
  if (extension.contains(u'*') || extension.contains(u'?')) return {};
  return extension;
}

std::vector<FileType> ParseFilter(const std::string& ansiFilter) {
  const QStringList parts = FromAnsi(ansiFilter).split(u'|');
  std::vector<FileType> types;
  // Parts are taken in pairs, so a last name without a pattern is dropped: three parts give one
  // type.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    types.push_back({parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')',
                     patterns.isEmpty() ? QString() : ExtensionOf(patterns.first())});
  }
  return types;
}

}  // namespace tk::detail
