/*
 * Runs tk::OpenDialog and tk::SaveDialog both with answers queued by the test and with the real Qt
 * dialog on screen. For the real dialog a watcher is set up before Execute(), because Execute()
 * returns only once the dialog is closed, and the watcher does its work from inside that call.
 * RealFileDialog::Drive wraps this for the tests that pick a type and confirm a name, and leaves
 * what the dialog showed at its start in a shared record. The tests for cancelling and for the
 * layout set up watchers of their own.
 */
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>

#include "form_fixture.h"
#include "toolkit/file_dialog.h"
#include "toolkit/testing/dialog_seam.h"

namespace {

// Labels and patterns alternate, and FilterIndex counts the pairs from 1: "Projekt" is 1 and "Gra"
// is 2.
constexpr char kStoryFilter[] = "Projekt|*.prj|Gra|*.gra";

TEST(DialogSeam, AnswersTheNextDialogsInOrderWithoutShowingThem) {
  tk::OpenDialog open;
  tk::SaveDialog save;
  // The answers form one queue shared by both kinds of dialog: the first goes to the open dialog,
  // the cancel to the first save and the last to the second save.
  tk::testing::AnswerNextDialog("/tmp/a.gra", 2);
  tk::testing::CancelNextDialog();
  tk::testing::AnswerNextDialog("/tmp/b.prj");
  ASSERT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "/tmp/a.gra");
  EXPECT_EQ(open.FilterIndex, 2);
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, "");
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/b.prj");
  // The answer for b.prj named no type, and the index stands at the first one.
  EXPECT_EQ(save.FilterIndex, 1);

  // This answer is dropped again at once, so if c.prj turned up in FileName below, clearing the
  // queue would have failed.
  tk::testing::AnswerNextDialog("/tmp/c.prj");
  tk::testing::ClearDialogAnswers();
  // With no answer queued the real dialog comes up; here it is cancelled.
  tk_test::OnNextModal canceller([](QWidget& dialog) {
    // Checked before the static_cast below relies on it; a failed ASSERT leaves only this lambda,
    // not the test.
    ASSERT_NE(qobject_cast<QFileDialog*>(&dialog), nullptr);
    static_cast<QFileDialog&>(dialog).reject();
  });
  EXPECT_FALSE(open.Execute());
  EXPECT_TRUE(canceller.Acted()) << "the real dialog came up";
  EXPECT_EQ(open.FileName, "/tmp/a.gra");
}

// Drives the real dialog as a user would: picks a type, types a name, presses Enter.
class RealFileDialog : public ::testing::Test {
 protected:
  struct Seen {
    bool up = false;
    QString typeAtStart;
    QString folderAtStart;
  };

  // typeSteps: how many steps down the type list the user goes (0: keeps the type).
  bool Drive(tk::FileDialog& dialog, int typeSteps, const QString& typedName) {
    // Cleared on each call, so a second Drive in the same test cannot pass on what the first one
    // saw.
    seen = Seen{};
    // The two arguments are copied into the watcher; the dialog's state is written to the fixture
    // by reference, since the widgets cannot be asked once Execute() is over.
    tk_test::OnNextModal driver([&, typeSteps, typedName](QWidget& modal) {
      auto* shown = qobject_cast<QFileDialog*>(&modal);
      ASSERT_NE(shown, nullptr);
      seen.up = true;
      seen.typeAtStart = shown->selectedNameFilter();
      seen.folderAtStart = shown->directory().absolutePath();
      auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(types, nullptr);
      ASSERT_NE(name, nullptr);
      // The type is chosen before the name is typed, so the name is confirmed with the new type
      // already selected. Each Down moves one entry on in the closed list.
      for (int i = 0; i < typeSteps; ++i) QTest::keyClick(types, Qt::Key_Down);
      QTest::keyClicks(name, typedName);
      // Return accepts the dialog, which lets Execute() below come back with its result.
      QTest::keyClick(name, Qt::Key_Return);
    });
    const bool chosen = dialog.Execute();
    EXPECT_TRUE(seen.up) << "the real dialog came up";
    return chosen;
  }

  QString Path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
  // FileName holds bytes in the encoding of the file system, so the expected paths are encoded the
  // same way before they are compared.
  std::string PathBytes(const char* name) const { return QFile::encodeName(Path(name)).toStdString(); }

  // Created anew for each test and removed with its contents when the fixture goes.
  QTemporaryDir folder;
  Seen seen;
};

TEST_F(RealFileDialog, SaveAddsTheSelectedTypesExtensionAndRemembersTheType) {
  tk::SaveDialog save;
  save.Filter = kStoryFilter;
  save.DefaultExt = "prj";
  save.InitialDir = QFile::encodeName(folder.path()).toStdString();
  // One step down leads from "Projekt" to "Gra". The typed "story" therefore becomes story.gra,
  // although DefaultExt says prj: the selected type wins over the default.
  ASSERT_TRUE(Drive(save, 1, QStringLiteral("story")));
  EXPECT_EQ(seen.typeAtStart, QStringLiteral("Projekt (*.prj)"));
  EXPECT_EQ(seen.folderAtStart, QDir(folder.path()).absolutePath());
  EXPECT_EQ(save.FileName, PathBytes("story.gra"));
  EXPECT_EQ(save.FilterIndex, 2);

  // Emptied so that the dialog does not offer story.gra again; FilterIndex is left at 2, which is
  // what makes "Gra" the type at the start.
  save.FileName.clear();
  ASSERT_TRUE(Drive(save, 0, QStringLiteral("again")));
  EXPECT_EQ(seen.typeAtStart, QStringLiteral("Gra (*.gra)")) << "the type chosen last time";
  EXPECT_EQ(save.FileName, PathBytes("again.gra"));
  EXPECT_EQ(save.FilterIndex, 2);
}

TEST_F(RealFileDialog, SaveReplacesAnExistingFileWithoutAsking) {
  // Opening for writing and closing leaves an empty old.prj on disk, so the typed "old" leads to a
  // name that is already taken once its extension is added.
  QFile existing(Path("old.prj"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  tk::SaveDialog save;
  save.Filter = kStoryFilter;
  save.DefaultExt = "prj";
  save.InitialDir = QFile::encodeName(folder.path()).toStdString();
  ASSERT_TRUE(Drive(save, 0, QStringLiteral("old")));
  EXPECT_EQ(save.FileName, PathBytes("old.prj"));
  EXPECT_EQ(save.FilterIndex, 1);
}

TEST_F(RealFileDialog, OpenTakesANameOfAFileThatDoesNotExist) {
  tk::OpenDialog open;
  open.Filter = kStoryFilter;
  open.DefaultExt = "prj";
  // Set before Execute(), the index preselects "Gra". Drive then takes no steps, and the extension
  // still comes from that type and not from DefaultExt.
  open.FilterIndex = 2;
  open.InitialDir = QFile::encodeName(folder.path()).toStdString();
  ASSERT_TRUE(Drive(open, 0, QStringLiteral("missing")));
  EXPECT_EQ(seen.typeAtStart, QStringLiteral("Gra (*.gra)"));
  EXPECT_EQ(open.FileName, PathBytes("missing.gra"));
  EXPECT_EQ(open.FilterIndex, 2);
}

TEST_F(RealFileDialog, APatternAsDefaultExtensionGivesItsExtension) {
  tk::SaveDialog save;
  save.Filter = "Stan gry|*.sav";
  // The default is written as a pattern here; the name must get ".sav" and not ".*.sav".
  save.DefaultExt = "*.sav";
  save.InitialDir = QFile::encodeName(folder.path()).toStdString();
  ASSERT_TRUE(Drive(save, 0, QStringLiteral("slot")));
  EXPECT_EQ(save.FileName, PathBytes("slot.sav"));
  EXPECT_EQ(save.FilterIndex, 1);

  // Offered again: the name last chosen.
  ASSERT_TRUE(Drive(save, 0, QString()));
  // Nothing was typed this time, so Return confirmed the offered name, and its extension was not
  // added a second time.
  EXPECT_EQ(save.FileName, PathBytes("slot.sav"));
}

TEST_F(RealFileDialog, CancellingChangesNothing) {
  tk::OpenDialog open;
  open.Filter = kStoryFilter;
  open.FilterIndex = 2;
  // Both fields get values other than their defaults, so a cancel that reset or overwrote them
  // would show.
  open.FileName = "kept";
  tk_test::OnNextModal canceller([](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
  EXPECT_FALSE(open.Execute());
  EXPECT_TRUE(canceller.Acted()) << "the real dialog came up";
  EXPECT_EQ(open.FileName, "kept");
  EXPECT_EQ(open.FilterIndex, 2);
}

// What Qt's file dialogs would keep between runs, as it stands at one moment.
struct QtProjectFile {
  bool exists;
  QDateTime modified;
  QByteArray digest;
  // Compares all three fields, so a missing file equals a missing file, and a rewrite with the
  // same content still differs if its date moved.
  bool operator==(const QtProjectFile&) const = default;
};

QtProjectFile QtProjectNow() {
  const QString path =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
  QFile file(path);
  // A file that cannot be opened counts as absent, with an empty date and digest.
  if (!file.open(QIODevice::ReadOnly)) return {false, {}, {}};
  return {true, QFileInfo(path).lastModified(), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)};
}

TEST_F(RealFileDialog, OpeningAndSavingKeepNothingForTheNextRun) {
  // Taken before the first dialog of this test comes up, as the comparison at the end needs the
  // state from before both runs.
  const QtProjectFile before = QtProjectNow();
  tk::SaveDialog save;
  save.Filter = kStoryFilter;
  save.InitialDir = QFile::encodeName(folder.path()).toStdString();
  ASSERT_TRUE(Drive(save, 1, QStringLiteral("kept")));
  tk::OpenDialog open;
  open.Filter = kStoryFilter;
  open.InitialDir = save.InitialDir;
  ASSERT_TRUE(Drive(open, 0, QStringLiteral("kept.gra")));
  EXPECT_TRUE(QtProjectNow() == before) << "Qt's file dialog wrote its history to QtProject.conf";
  // Choosing kept.gra for saving only hands back a name; the file itself must not appear. Hidden
  // entries are listed too, so that no helper file goes unnoticed.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList())
      << "the dialogs themselves wrote nothing";
}

TEST_F(RealFileDialog, SpeaksPolishAndShowsSizesAndDatesInFull) {
  QFile story(Path("las.prj"));
  ASSERT_TRUE(story.open(QIODevice::WriteOnly));
  story.write(QByteArray(829, 'x'));
  story.close();
  // Column numbers of Qt's file system model, where column 0 is the name. They also index the two
  // arrays of four below.
  constexpr int kSize = 1, kType = 2, kDate = 3;
  struct {
    QString lookIn, cancel, size;
    bool typeShown = true;
    int width[4] = {}, needs[4] = {};
  } shown;
  tk_test::OnNextModal reader([&](QWidget& modal) {
    auto& dialog = static_cast<QFileDialog&>(modal);
    // The columns exist only in the detail view, so it is switched on before anything is measured.
    dialog.setViewMode(QFileDialog::Detail);
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(lookIn, nullptr);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(details, nullptr);
    shown.lookIn = lookIn->text();
    shown.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    const QHeaderView& header = *details->header();
    // QTreeView makes sizeHintForColumn protected while its base class has it public, hence the
    // reference to the base.
    const auto& view = static_cast<const QAbstractItemView&>(*details);
    // The folder is read in the background; the columns fit once the file is listed.
    const auto cell = [details](int column) {
      const QAbstractItemModel& model = *details->model();
      const QModelIndex folder = details->rootIndex();
      // An invalid index stands for "not listed yet": the temporary folder holds one file, so
      // exactly one row is expected.
      return model.rowCount(folder) == 1 ? model.index(0, column, folder) : QModelIndex();
    };
    tk_test::WaitFor([&] { return cell(kSize).isValid() && details->isVisible(); }, "las.prj in the list");
    tk_test::WaitFor(
        [&] {
          return header.sectionSize(kSize) >= view.sizeHintForColumn(kSize) &&
                 header.sectionSize(kDate) >= view.sizeHintForColumn(kDate);
        },
        "the size and date columns to fit what they show");
    // The results are copied out while the dialog is up; the checks follow after Execute() has
    // ended.
    shown.size = cell(kSize).data().toString();
    shown.typeShown = !header.isSectionHidden(kType);
    for (int column : {kSize, kDate}) {
      shown.width[column] = header.sectionSize(column);
      shown.needs[column] = view.sizeHintForColumn(column);
    }
    // Rejecting ends the modal call, which is why Execute() is expected to give false.
    dialog.reject();
  });
  tk::OpenDialog open;
  open.Filter = kStoryFilter;
  open.InitialDir = QFile::encodeName(folder.path()).toStdString();
  EXPECT_FALSE(open.Execute());
  ASSERT_TRUE(reader.Acted());
  EXPECT_EQ(shown.lookIn, QStringLiteral("Szukaj w:"));
  EXPECT_EQ(shown.cancel.remove(u'&'), QStringLiteral("Anuluj"));
  // 829 bytes is below one kilobyte, so the number appears unrounded, followed by a unit that is
  // left open here.
  EXPECT_TRUE(shown.size.startsWith(QStringLiteral("829 "))) << shown.size.toStdString();
  EXPECT_GE(shown.width[kSize], shown.needs[kSize]) << "the size is cut";
  EXPECT_GE(shown.width[kDate], shown.needs[kDate]) << "the date is cut";
  EXPECT_FALSE(shown.typeShown) << "the system's type names are another program's";
}

}  // namespace
