#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "form_fixture.h"
#include "toolkit/file_dialog.h"
#include "toolkit/testing.h"

namespace {

using tk_test::Settle;

constexpr char kStoryFilter[] = "Projekt|*.prj|Gra|*.gra";

TEST(DialogSeam, AnswersTheNextDialogsInOrderWithoutShowingThem) {
  tk::OpenDialog open;
  tk::SaveDialog save;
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
  EXPECT_EQ(save.FilterIndex, 1);

  tk::testing::AnswerNextDialog("/tmp/c.prj");
  tk::testing::ClearDialogAnswers();
  // With no answer queued the real dialog comes up; here it is cancelled.
  QTimer::singleShot(50, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  EXPECT_FALSE(open.Execute());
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
    guard.Arm();
    QTimer::singleShot(50, [&, typeSteps, typedName] {
      auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(shown, nullptr);
      seen.up = true;
      seen.typeAtStart = shown->selectedNameFilter();
      seen.folderAtStart = shown->directory().absolutePath();
      auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(types, nullptr);
      ASSERT_NE(name, nullptr);
      for (int i = 0; i < typeSteps; ++i) QTest::keyClick(types, Qt::Key_Down);
      QTest::keyClicks(name, typedName);
      QTest::keyClick(name, Qt::Key_Return);
    });
    return dialog.Execute();
  }

  QString Path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }
  std::string PathBytes(const char* name) const { return QFile::encodeName(Path(name)).toStdString(); }

  QTemporaryDir folder;
  Seen seen;
  tk_test::ModalGuard guard;
};

TEST_F(RealFileDialog, SaveAddsTheSelectedTypesExtensionAndRemembersTheType) {
  tk::SaveDialog save;
  save.Filter = kStoryFilter;
  save.DefaultExt = "prj";
  save.InitialDir = QFile::encodeName(folder.path()).toStdString();
  ASSERT_TRUE(Drive(save, 1, QStringLiteral("story")));
  EXPECT_EQ(seen.typeAtStart, QStringLiteral("Projekt (*.prj)"));
  EXPECT_EQ(seen.folderAtStart, QDir(folder.path()).absolutePath());
  EXPECT_EQ(save.FileName, PathBytes("story.gra"));
  EXPECT_EQ(save.FilterIndex, 2);

  save.FileName.clear();
  ASSERT_TRUE(Drive(save, 0, QStringLiteral("again")));
  EXPECT_EQ(seen.typeAtStart, QStringLiteral("Gra (*.gra)")) << "the type chosen last time";
  EXPECT_EQ(save.FileName, PathBytes("again.gra"));
  EXPECT_EQ(save.FilterIndex, 2);
}

TEST_F(RealFileDialog, SaveReplacesAnExistingFileWithoutAsking) {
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
  save.DefaultExt = "*.sav";
  save.InitialDir = QFile::encodeName(folder.path()).toStdString();
  ASSERT_TRUE(Drive(save, 0, QStringLiteral("slot")));
  EXPECT_EQ(save.FileName, PathBytes("slot.sav"));
  EXPECT_EQ(save.FilterIndex, 1);

  // Offered again: the name last chosen.
  ASSERT_TRUE(Drive(save, 0, QString()));
  EXPECT_EQ(save.FileName, PathBytes("slot.sav"));
}

TEST_F(RealFileDialog, CancellingChangesNothing) {
  tk::OpenDialog open;
  open.Filter = kStoryFilter;
  open.FilterIndex = 2;
  open.FileName = "kept";
  guard.Arm();
  QTimer::singleShot(50, [] {
    auto* shown = QApplication::activeModalWidget();
    ASSERT_NE(shown, nullptr);
    QTest::keyClick(shown, Qt::Key_Escape);
  });
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "kept");
  EXPECT_EQ(open.FilterIndex, 2);
}

}  // namespace
