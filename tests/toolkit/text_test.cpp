#include <gtest/gtest.h>

#include <string>

#include "toolkit/text.h"

namespace {

TEST(Text, PolishLettersBecomeTheirWindows1250Bytes) {
  EXPECT_EQ(tk::Ansi("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"),
            "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
  EXPECT_EQ(tk::Utf8("B\xB3\xB9" "d w pliku"), "Błąd w pliku");
}

TEST(Text, CharacterOutsideTheCodePageBecomesQuestionMark) {
  EXPECT_EQ(tk::Ansi("a\xD0\xB6" "b\xF0\x9F\x98\x80" "c"), "a?b?c");
  EXPECT_EQ(tk::Ansi("\x1A"), "\x1A");
}

}  // namespace
