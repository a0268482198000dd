/*
 * Checks how a tk::Edit treats text that reaches it by typing, by pasting and from the program,
 * and how it reports keys. The input goes to the Qt line edit behind the control, while most
 * results are read back through edit.Text(), so both sides of the wrapper are exercised. The tests
 * share a fixture that shows an active form and gives the field the focus before the first key is
 * sent.
 */
#include <QLineEdit>

#include <algorithm>
#include <vector>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using tk_test::CountingForm;
using tk_test::Paste;
using tk_test::Type;

class EditField : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tk_test::ShowActive(form.form));
    edit.SetFocus();
  }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(tk::testing::Widget(edit)); }

  // The form comes before the field because the field is built on it, and members are destroyed in
  // reverse order.
  CountingForm form{"FormEdit", 300, 100};
  tk::Edit edit{form.form, "Edit51", 8, 8, 200, 24};
};

TEST_F(EditField, TheTypingLimitCutsTypingAndPastingButNotTheProgramsText) {
  edit.SetMaxTyped(4);
  QTest::keyClicks(Line(), "12345");
  EXPECT_EQ(edit.Text(), "1234");

  edit.SetText("");
  Paste(Line(), "abcdef");
  EXPECT_EQ(edit.Text(), "abcd");

  // The program's five characters stay although the limit is four. The field is then over its
  // limit, so "6" is refused. Two backspaces leave "123", which has room for the "7" but not for
  // the "8".
  edit.SetText("12345");
  EXPECT_EQ(edit.Text(), "12345") << "a text set by the program shows in full";
  QTest::keyClicks(Line(), "6");
  EXPECT_EQ(edit.Text(), "12345") << "no typing past the limit";
  QTest::keyClick(Line(), Qt::Key_Backspace);
  QTest::keyClick(Line(), Qt::Key_Backspace);
  QTest::keyClicks(Line(), "78");
  EXPECT_EQ(edit.Text(), "1237");

  Line()->selectAll();
  QTest::keyClicks(Line(), "9");
  EXPECT_EQ(edit.Text(), "9") << "typing over a selection frees its room";
  // With "9" in the field three places are free, so "-12" fits in front of it and fills the limit
  // of four.
  Line()->setCursorPosition(0);
  QTest::keyClicks(Line(), "-12");
  EXPECT_EQ(edit.Text(), "-129") << "the limit counts characters wherever they go in";
}

TEST_F(EditField, WithoutALimitAnyLengthCanBeTyped) {
  // QLineEdit on its own stops at 32767 characters, so 40000 shows that this default was lifted.
  const QString longText(40000, u'x');
  Paste(Line(), longText);
  EXPECT_EQ(edit.Text().size(), 40000u);
}

class APastedLineBreak : public EditField, public ::testing::WithParamInterface<tk_test::LineBreak> {};

TEST_P(APastedLineBreak, BecomesABlank) {
  const QString& lineBreak = GetParam().text;
  edit.SetText("<");
  // One break stands between letters and one at the very end, and each must give exactly one
  // blank. For the CrLf row this means that two characters become a single blank.
  Paste(Line(), QStringLiteral("a") + lineBreak + QStringLiteral("b") + lineBreak);
  EXPECT_EQ(edit.Text(), "<a b ");
}

INSTANTIATE_TEST_SUITE_P(EditField, APastedLineBreak, ::testing::ValuesIn(tk_test::kLineBreaks), tk_test::RowName());

TEST_F(EditField, ACharacterTheCodePageCannotHoldBecomesAQuestionMarkAsItComesIn) {
  Type(Line(), QString::fromUtf8("żółw ж€"));
  EXPECT_EQ(Line()->text(), QString::fromUtf8("żółw ?€")) << "the field shows what the program will read";
  EXPECT_EQ(edit.Text(), tk::Ansi("żółw ?€"));
  // The emoji takes two UTF-16 units but must give one question mark, not two.
  Paste(Line(), QString::fromUtf8("😀!"));
  EXPECT_EQ(edit.Text(), tk::Ansi("żółw ?€?!"));
}

TEST_F(EditField, KeyDownSeesEveryKeyFirstAndEnterWhateverTheModifiers) {
  std::vector<std::pair<int, std::string>> seen;  // key and the field's text at that moment
  // The text is read inside the handler, so each entry shows what the field held before that key
  // took effect.
  edit.OnKeyDown = [&](int key) { seen.emplace_back(key, edit.Text()); };
  QTest::keyClick(Line(), Qt::Key_7);
  for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
    QTest::keyClick(Line(), Qt::Key_Return, modifiers);
  // Together with the four Return presses above, this makes the five Enters counted below.
  QTest::keyClick(Line(), Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_FALSE(seen.empty());
  EXPECT_NE(seen[0].first, tk::kKeyEnter);
  EXPECT_EQ(seen[0].second, "") << "the handler runs before the field takes the key";
  // The modifier keys are reported too, and none of them as Enter.
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& s) { return s.first == tk::kKeyEnter; }), 5);
  EXPECT_EQ(edit.Text(), "7") << "the key still goes on to the field";
}

TEST_F(EditField, RightToLeftReadingChangesNothingUnderALeftToRightLocale) {
  ASSERT_EQ(QLocale().textDirection(), Qt::LeftToRight);
  edit.SetRightToLeftReading(true);
  EXPECT_EQ(Line()->layoutDirection(), Qt::LeftToRight);
  EXPECT_TRUE(Line()->alignment() & Qt::AlignLeft);
}

TEST_F(EditField, ItsRightClickMenuSpeaksPolish) {
  QStringList entries;
  tk_test::OnNextModal reader(
      [&entries](QWidget& menu) {
        // Mnemonic marks and the shortcut after a tab are stripped, so "&Cofnij\tCtrl+Z" would be
        // compared as "Cofnij".
        for (const QAction* action : menu.actions()) {
          if (!action->isSeparator()) entries << action->text().remove(u'&').section(u'\t', 0, 0);
        }
        menu.close();
      },
      tk_test::OnNextModal::Kind::PopUp);
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), Line()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Line(), &rightClick);
  // The menu is a popup that need not have been read when sendEvent returns, so the entries are
  // checked after the reader has acted.
  ASSERT_TRUE(tk_test::WaitFor([&reader] { return reader.Acted(); }, "the field's menu"));
  for (const char* entry : {"Cofnij", "Wytnij", "Skopiuj", "Wklej", "Zaznacz wszystko"})
    EXPECT_TRUE(entries.contains(QString::fromUtf8(entry))) << entry << " in " << entries.join(u',').toStdString();
}

}  // namespace
