#include "editor/number_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace talevorn {
namespace {

struct Accepted {
  const char* text;
  std::int32_t value;
};

class ConversionAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ConversionAccepts, GivesTheValue) {
  EXPECT_EQ(StrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionAccepts,
    ::testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"007", 7}, Accepted{"-5", -5}, Accepted{"+12", 12},
                      Accepted{" 12", 12}, Accepted{"    -0", 0}, Accepted{"9999", 9999}, Accepted{"-999", -999},
                      Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", INT32_MIN},
                      Accepted{"0000000000000000000042", 42}, Accepted{"$1F", 31}, Accepted{"$1f", 31},
                      Accepted{"0x1F", 31}, Accepted{"0X1f", 31}, Accepted{"x1F", 31}, Accepted{"X1F", 31},
                      Accepted{"  $C", 12}, Accepted{"$FFF", 4095}, Accepted{"$7FFFFFFF", 2147483647},
                      Accepted{"$FFFFFFFF", -1}, Accepted{"0x80000000", INT32_MIN}, Accepted{"$000000000001", 1}));

class ConversionRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(ConversionRefuses, WithTheWholeTextInTheMessage) {
  const std::string text = GetParam();
  try {
    StrToInt(text);
    FAIL() << "accepted \"" << text << '"';
  } catch (const ConvertError& error) {
    EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ConversionRefuses,
                         ::testing::Values("", " ", "    ", "12 ", "1 2", "12a", "a12", "-", "+", "- 5", "--5", "+-5",
                                           "-+5", "$", "x", "X", "0x", "0X", "$G", "0x1G", "$ 1", "-$1", "+0x1", "$-1",
                                           "$+1", "0x-1", "1.0", "1e3", "\t12", "12\n", "0b1", "2147483648",
                                           "-2147483649", "99999999999999999999", "$100000000", "0x1FFFFFFFF", "\xA5"));

TEST(ConversionRefuses, ATextWithANulByteInIt) {
  EXPECT_THROW(StrToInt(std::string("12\0"
                                    "3",
                                    4)),
               ConvertError);
}

}  // namespace
}  // namespace talevorn
