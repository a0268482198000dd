/*
 * Derives the program's title from the file name of its executable and keeps it for later calls.
 */
#include "toolkit/qt/program_title.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "toolkit/application.h"
#include "toolkit/qt/qt_text.h"

namespace tk {

std::string ApplicationTitleFor(std::string_view executablePath) {
  const QString path =
      QFile::decodeName(QByteArray(executablePath.data(), static_cast<qsizetype>(executablePath.size())));
  QString name = QFileInfo(path).fileName();
  // The name ends at its first dot, so "GAME.x86.bin" becomes "GAME" here and "Game" below;
  // without a dot it stays whole.
  name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return detail::ToAnsi(name);
}

const std::string& detail::ProgramTitle() {
  static const std::string title =
      ApplicationTitleFor(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
  return title;
}

}  // namespace tk
