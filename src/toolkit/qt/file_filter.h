#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tk::detail {

// One file type of a filter text "Name|pattern|Name|pattern".
struct FileType {
  QString nameFilter;  // as QFileDialog shows it: "Gra (*.gra)"
  QString extension;   // of the type's first pattern, "gra"; empty for "*.*"
};

std::vector<FileType> ParseFilter(const std::string& ansiFilter);
// "prj", ".prj" or "*.prj" -> "prj"; a pattern with wildcards left -> empty.
QString ExtensionOf(const QString& pattern);

}  // namespace tk::detail
