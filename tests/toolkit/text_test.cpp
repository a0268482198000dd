/*
 * Checks the conversion between UTF-8 and the single-byte Windows-1250 text that the controls take
 * and return, first alone and then through each control's setter and getter.
 */
#include <string>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"

namespace {

TEST(Text, PolishLettersBecomeTheirWindows1250Bytes) {
  EXPECT_EQ(tk::Ansi("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"),
            "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
  // The literal is split because "d" is a hex digit and would otherwise be read as part of the
  // escape before it.
  EXPECT_EQ(tk::Utf8("B\xB3\xB9" "d w pliku"), "Błąd w pliku");
}

TEST(Text, ACharacterOutsideTheCodePageBecomesAQuestionMark) {
  // One mark stands for one character, whether it takes two bytes or four.
  EXPECT_EQ(tk::Ansi("a\xD0\xB6" "b\xF0\x9F\x98\x80" "c"), "a?b?c");
  EXPECT_EQ(tk::Ansi("\x1A"), "\x1A") << "a real U+001A is not a lost character";
}

TEST(Text, EveryByteFromBlankUpRoundTripsThroughTheFields) {
  std::string all;
  // The counter is an int, since an unsigned char could never pass 0xFF to end the loop.
  for (int byte = 0x20; byte <= 0xFF; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(tk::Ansi(tk::Utf8(all)), all);

  tk::Form form("FormText", 300, 200);
  tk::Edit edit(form, "Edit1", 8, 8, 200, 24);
  tk::Memo memo(form, "Memo1", 8, 40, 200, 100);
  tk::Label label(form, "Label1", 8, 150, 200, 24, all, tk::Alignment::Left);
  tk::Button button(form, "Button1", 8, 170, 200, 24, all);
  edit.SetText(all);
  memo.SetText(all);
  form.SetCaption(all);
  EXPECT_EQ(edit.Text(), all);
  EXPECT_EQ(memo.Text(), all);
  EXPECT_EQ(label.Caption(), all);
  EXPECT_EQ(button.Caption(), all);
  EXPECT_EQ(form.Caption(), all);
}

}  // namespace
