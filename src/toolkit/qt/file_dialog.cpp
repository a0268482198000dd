#include "toolkit/file_dialog.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include "toolkit/qt/file_filter.h"
#include "toolkit/qt/interception.h"

namespace tk {
namespace {

// The detail view's size and date columns as wide as what they show (Qt's
// fixed widths cut a size such as "829 bytes"), and the name takes the
// rest. The type column goes: the list shows only the type chosen below
// it, and the system's name for it is another program's (a .gra file is a
// "Graphite scientific graph" there).
void FitColumns(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (details == nullptr) return;
  constexpr int kName = 0, kType = 2;
  QHeaderView& header = *details->header();
  header.setStretchLastSection(false);
  header.setSectionResizeMode(kName, QHeaderView::Stretch);
  for (int column = kName + 1; column < header.count(); ++column)
    header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
  header.setSectionHidden(kType, true);
}

}  // namespace

bool FileDialog::Execute() {
  if (const detail::Interception* interception = detail::CurrentInterception()) {
    if (const std::optional<detail::DialogAnswer> answer = interception->answerDialog()) {
      if (!answer->chosen) return false;
      FileName = answer->path;
      FilterIndex = answer->filterIndex;
      return true;
    }
  }

  const std::vector<detail::FileType> types = detail::ParseFilter(Filter);
  const QString fallback = detail::ExtensionOf(QFile::decodeName(DefaultExt.c_str()));
  QStringList nameFilters;
  for (const detail::FileType& type : types) nameFilters << type.nameFilter;

  QFileDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(save_ ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
  // Qt's own dialog, the same on every desktop, and one that tests can drive.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  FitColumns(dialog);
  dialog.setAcceptMode(save_ ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // The chosen file need not exist; opening a missing one fails with the file's own error.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(nameFilters);
  // A name typed without an extension gets the selected type's own.
  const auto suffixFor = [&](const QString& nameFilter) {
    for (const detail::FileType& type : types) {
      if (type.nameFilter == nameFilter && !type.extension.isEmpty()) return type.extension;
    }
    return fallback;
  };
  const int selected = FilterIndex >= 1 && FilterIndex <= static_cast<int>(types.size()) ? FilterIndex : 1;
  if (!types.empty()) dialog.selectNameFilter(types[static_cast<size_t>(selected - 1)].nameFilter);
  // Qt adds the suffix even to a name that exists as typed, so that an
  // open dialog would turn /dev/zero, or a file named without an
  // extension, into a file that is not there: it adds its own below.
  if (save_) {
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& nameFilter) { dialog.setDefaultSuffix(suffixFor(nameFilter)); });
    dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter()));
  }
  if (!InitialDir.empty()) dialog.setDirectory(QFile::decodeName(InitialDir.c_str()));
  if (!FileName.empty()) dialog.selectFile(QFile::decodeName(FileName.c_str()));

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString chosenFile = dialog.selectedFiles().first();
  const QFileInfo typed(chosenFile);
  const QString suffix = suffixFor(dialog.selectedNameFilter());
  if (!save_ && !suffix.isEmpty() && !typed.fileName().contains(u'.') && !typed.exists()) {
    chosenFile += u'.' + suffix;
  }
  FileName = QFile::encodeName(chosenFile).toStdString();
  const auto chosen = std::find(nameFilters.begin(), nameFilters.end(), dialog.selectedNameFilter());
  if (chosen != nameFilters.end()) FilterIndex = static_cast<int>(chosen - nameFilters.begin()) + 1;
  return true;
}

}  // namespace tk
