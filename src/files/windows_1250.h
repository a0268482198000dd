#pragma once

// The letters of Windows-1250, the character set of every story text: which
// bytes are letters, their capital and small forms, and the letter without
// its diacritic.

#include <string_view>

namespace talevorn {

inline constexpr const char* kWindows1250 = "WINDOWS-1250";

namespace windows1250 {

// A to Z, a to z, and the letters above ASCII: Š Ś Ť Ž Ź š ś ť ž ź Ł Ą Ş Ż
// ł ą ş ľ Ľ ż and the accented letters from 0xC0 on, less × and ÷ and the
// dot above (0xFF).
bool IsLetter(unsigned char c);
// Any other byte stays as it is.
unsigned char ToSmall(unsigned char c);
unsigned char ToCapital(unsigned char c);
// The small letter without its diacritic ("Ż" and "ż" give "z"); any byte
// that is no letter stays as it is.
char BaseLetter(unsigned char c);

}  // namespace windows1250
}  // namespace talevorn
