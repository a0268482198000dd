// A text too long for a control to lay out (a story file may hold one line
// of hundreds of megabytes): the control keeps it whole for the program,
// shows its start, and does not let the user change it; a text of a usual
// length afterwards is shown and edited as before.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using tk_test::CountingForm;

// 64 KiB is the longest text shown whole.
constexpr std::size_t kLongest = 64 * 1024;

// A text of the length, Polish letters and line breaks in it as a story's has.
std::string TextOf(std::size_t length) {
  const std::string piece = tk::Ansi("Żółw idzie przez łąkę. ") + "\r\n";
  std::string text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

class ALongText : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tk_test::ShowActive(form.form)); }

  CountingForm form{"FormLong", 400, 300};
  tk::Memo memo{form.form, "Memo1", 8, 8, 361, 137};
  tk::Edit edit{form.form, "Edit1", 8, 160, 361, 24};
  tk::Button button{form.form, "Button1", 8, 200, 361, 25, "Button1"};
};

TEST_F(ALongText, InATextBoxShowsItsStartReadOnlyAndComesBackWhole) {
  auto* box = static_cast<QPlainTextEdit*>(tk::testing::Widget(memo));
  const std::string fits = TextOf(kLongest);
  memo.SetText(fits);
  EXPECT_FALSE(box->isReadOnly()) << "64 KiB is still shown whole and edited";
  EXPECT_EQ(memo.Text(), fits);

  const std::string longer = TextOf(kLongest + 1);
  memo.SetText(longer);
  EXPECT_EQ(memo.Text(), longer);
  EXPECT_TRUE(box->isReadOnly());
  const QString shown = box->toPlainText();
  const QString start = QString::fromStdString(tk::Utf8(longer.substr(0, kLongest))).replace("\r\n", "\n");
  EXPECT_TRUE(shown.startsWith(start + QChar(0x2026))) << "its first 64 KiB, then \"…\"";
  EXPECT_TRUE(shown.contains(QStringLiteral("65537 znaków"))) << "a line says how long it is";
  memo.SetFocus();
  QTest::keyClicks(box, "abc");
  EXPECT_EQ(memo.Text(), longer) << "typing changes nothing";
  EXPECT_GT(memo.DisplayedLineCount(), 8);

  memo.SetText("Krótko");
  EXPECT_FALSE(box->isReadOnly()) << "editable again";
  memo.SetReadOnly(true);
  memo.SetText(longer);
  memo.SetText("Krótko");
  EXPECT_TRUE(box->isReadOnly()) << "read-only as the program set it";
}

TEST_F(ALongText, InAFieldShowsItsStartReadOnlyAndComesBackWhole) {
  auto* line = static_cast<QLineEdit*>(tk::testing::Widget(edit));
  const std::string longer = TextOf(kLongest + 1);
  edit.SetText(longer);
  EXPECT_EQ(edit.Text(), longer);
  EXPECT_TRUE(line->isReadOnly());
  EXPECT_LE(line->text().size(), 1025) << "a line of its start";
  EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(line->cursorPosition(), 0) << "shown from its start";
  edit.SetFocus();
  QTest::keyClicks(line, "abc");
  EXPECT_EQ(edit.Text(), longer);

  edit.SetText("Las");
  EXPECT_FALSE(line->isReadOnly());
  QTest::keyClicks(line, "y");
  EXPECT_EQ(edit.Text(), "Lasy");
}

TEST_F(ALongText, AsACaptionShowsItsStartAndComesBackWhole) {
  auto* push = static_cast<QPushButton*>(tk::testing::Widget(button));
  const std::string longer = TextOf(kLongest + 1);
  button.SetCaption(longer);
  EXPECT_EQ(button.Caption(), longer);
  EXPECT_TRUE(push->text().endsWith(QChar(0x2026)));
  EXPECT_LE(push->toolTip().size(), 1025) << "the tooltip lays out a line of its start";
  EXPECT_TRUE(push->toolTip().endsWith(QChar(0x2026)));

  form.form.SetCaption(longer);
  EXPECT_EQ(form.form.Caption(), longer);
  EXPECT_LE(tk::testing::Window(form.form)->windowTitle().size(), 1025);
  form.form.SetCaption("Las");
  EXPECT_EQ(tk::testing::Window(form.form)->windowTitle(), QStringLiteral("Las"));
}

}  // namespace
