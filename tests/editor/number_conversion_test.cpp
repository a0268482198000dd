/*
 * Pins down which texts StrToInt turns into a 32-bit signed number and which it refuses. Two
 * tables drive it: rows of the first are compared by value, rows of the second must throw
 * ConvertError with a message that quotes the text unchanged. A text with a NUL byte has a test of
 * its own, because the rows hold C strings, which end at the first NUL.
 */
#include "editing/number_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "row_name.h"

namespace talevorn {
namespace {

using testing::RowName;

struct Accepted {
  const char* name;
  const char* text;
  std::int32_t value;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
  // instead of the bytes of the struct.
  friend void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }
};

class ConversionAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ConversionAccepts, GivesTheValue) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks may stand only in front. Hex digits fill the 32 bits as a pattern, so $FFFFFFFF is -1 and
// 0x80000000 is INT32_MIN, while a decimal text has to lie within the signed range.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionAccepts,
    ::testing::Values(
        Accepted{"Zero", "0", 0}, Accepted{"Seven", "7", 7}, Accepted{"LeadingZeros", "007", 7},
        Accepted{"Negative", "-5", -5}, Accepted{"PlusSign", "+12", 12}, Accepted{"LeadingBlank", " 12", 12},
        Accepted{"BlanksAndMinusZero", "    -0", 0}, Accepted{"FourNines", "9999", 9999},
        Accepted{"MinusThreeNines", "-999", -999}, Accepted{"HighestInteger", "2147483647", 2147483647},
        Accepted{"LowestInteger", "-2147483648", INT32_MIN}, Accepted{"ManyLeadingZeros", "0000000000000000000042", 42},
        Accepted{"DollarHex", "$1F", 31}, Accepted{"DollarLowerHex", "$1f", 31}, Accepted{"ZeroXHex", "0x1F", 31},
        Accepted{"ZeroCapitalXLowerHex", "0X1f", 31}, Accepted{"XHex", "x1F", 31}, Accepted{"CapitalXHex", "X1F", 31},
        Accepted{"BlanksAndDollarHex", "  $C", 12}, Accepted{"DollarFFF", "$FFF", 4095},
        Accepted{"DollarHighestInteger", "$7FFFFFFF", 2147483647}, Accepted{"DollarAllBits", "$FFFFFFFF", -1},
        Accepted{"ZeroXLowestInteger", "0x80000000", INT32_MIN}, Accepted{"DollarLeadingZeros", "$000000000001", 1}),
    RowName());

struct Refused {
  const char* name;
  const char* text;
  friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }
};

class ConversionRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ConversionRefuses, WithTheWholeTextInTheMessage) {
  const std::string text = GetParam().text;
  try {
    // Only ConvertError is caught below; an exception of another type leaves the body, and
    // GoogleTest counts that as a failure too.
    StrToInt(text);
    FAIL() << "accepted \"" << text << '"';
  } catch (const ConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
  }
}

// A sign and a hex prefix exclude each other in either order (-$1, $-1). The range rows lie one
// step outside: 2147483648 and -2147483649 in decimal, $100000000 as the first hex value that
// needs 33 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionRefuses,
    ::testing::Values(Refused{"Empty", ""}, Refused{"OneBlank", " "}, Refused{"FourBlanks", "    "},
                      Refused{"TrailingBlank", "12 "}, Refused{"BlankInside", "1 2"}, Refused{"TrailingLetter", "12a"},
                      Refused{"LeadingLetter", "a12"}, Refused{"MinusAlone", "-"}, Refused{"PlusAlone", "+"},
                      Refused{"BlankAfterMinus", "- 5"}, Refused{"TwoMinuses", "--5"}, Refused{"PlusMinus", "+-5"},
                      Refused{"MinusPlus", "-+5"}, Refused{"DollarAlone", "$"}, Refused{"XAlone", "x"},
                      Refused{"CapitalXAlone", "X"}, Refused{"ZeroXAlone", "0x"}, Refused{"ZeroCapitalXAlone", "0X"},
                      Refused{"DollarG", "$G"}, Refused{"ZeroXG", "0x1G"}, Refused{"DollarBlank", "$ 1"},
                      Refused{"MinusDollar", "-$1"}, Refused{"PlusZeroX", "+0x1"}, Refused{"DollarMinus", "$-1"},
                      Refused{"DollarPlus", "$+1"}, Refused{"ZeroXMinus", "0x-1"}, Refused{"DecimalFraction", "1.0"},
                      Refused{"Exponent", "1e3"}, Refused{"LeadingTab", "\t12"}, Refused{"TrailingLineFeed", "12\n"},
                      Refused{"Binary", "0b1"}, Refused{"AboveTheHighestInteger", "2147483648"},
                      Refused{"BelowTheLowestInteger", "-2147483649"}, Refused{"TwentyNines", "99999999999999999999"},
                      Refused{"DollarAbove32Bits", "$100000000"}, Refused{"ZeroXAbove32Bits", "0x1FFFFFFFF"},
                      Refused{"ALetterOfTheCodePage", "\xA5"}),
    RowName());

// The length 4 keeps the NUL and the 3 in the string; without it the text would end at "12", a
// valid number. The literal is split because "\03" would be read as one octal escape.
TEST(ConversionRefuses, ATextWithANulByteInIt) {
  EXPECT_THROW(StrToInt(std::string("12\0"
                                    "3",
                                    4)),
               ConvertError);
}

}  // namespace
}  // namespace talevorn
