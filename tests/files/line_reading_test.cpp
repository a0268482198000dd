#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "bytes.h"
#include "child_process.h"
#include "files/file_error.h"
#include "files/story_file.h"
#include "row_name.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

// One read and what it must give.
struct Read {
  // The kind picks the call: Text is read with ReadTextLine, Number and Invalid with
  // ReadNumberLine. Invalid means that the read must throw, and its text and number are not looked
  // at.
  enum Kind { Text, Number, Invalid } kind;
  std::string text;
  std::int32_t number = 0;
};
Read T(std::string text) { return {Read::Text, std::move(text)}; }
Read N(std::int32_t number) { return {Read::Number, {}, number}; }
Read Invalid() { return {Read::Invalid, {}}; }

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<Read> reads;
};

// The reads stop at the first failure, which closes the file.
void CheckReads(const ReadCase& c) {
  ScratchFolder folder;
  WriteBytes(folder / "lines", c.bytes);
  StoryFileGuard guard;
  OpenForReading(folder / "lines");
  for (std::size_t i = 0; i < c.reads.size(); ++i) {
    const Read& read = c.reads[i];
    // Adds the position in the list, counted from 1, to a failure message, since one case may hold
    // hundreds of reads.
    SCOPED_TRACE("read " + std::to_string(i + 1));
    switch (read.kind) {
      case Read::Text:
        EXPECT_EQ(ReadTextLine(), read.text);
        break;
      case Read::Number:
        EXPECT_EQ(ReadNumberLine(), read.number);
        break;
      case Read::Invalid:
        try {
          ReadNumberLine();
          ADD_FAILURE() << "the number read did not fail";
        } catch (const FileError& e) {
          EXPECT_EQ(e.code(), kInvalidNumericInput);
          EXPECT_STREQ(e.what(), "Invalid numeric input");
        }
        // A closed file answers with std::logic_error, which tells it apart from one that merely
        // has a further bad line.
        EXPECT_THROW(ReadTextLine(), std::logic_error) << "the file is still open after the failure";
        // Reads listed after an Invalid would not be carried out, so it has to be the last of its
        // case. The failure has closed the file, so CloseStoryFile is left out on this way.
        return;
    }
  }
  CloseStoryFile();
}

// Prints the name alone; without it a failing case could be shown by its contents, which run to
// three million bytes for kLongLine.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LineReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LineReading, GivesTheValuesOfTheLines) { CheckReads(GetParam()); }

// Must stay above kNumberCases, which copies it while being built: objects in one file are
// initialised from top to bottom.
const std::string k34Zeros(34, '0');
const std::string kLongLine(3'000'000, 'w');

// CR ends a line and an LF right after it belongs to that end, so "a\r\r\nb" is "a", "" and "b",
// while an LF alone is part of the text. A number read skips to the next CR: in "5\n6\n7\n" it
// gives 5 and uses up the whole file. 0x1a ends the data wherever it stands. Past the end a text
// read gives "" and a number read 0, without failing. Bytes with a NUL inside need an explicit
// length, as the literal would otherwise stop there.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineReading,
    ::testing::Values(
        ReadCase{"EmptyLine", "\r\nx\r\n", {T(""), T("x")}},
        ReadCase{"BlanksAtBothEndsStay", "  a b  \r\n  \r\n \r\n", {T("  a b  "), T("  "), T(" ")}},
        ReadCase{"ThousandBytes", std::string(1000, 'q') + "\r\nend\r\n", {T(std::string(1000, 'q')), T("end")}},
        ReadCase{"LineLongerThanAnyReadPiece", kLongLine + "\r\n5\r\n", {T(kLongLine), N(5), T("")}},
        ReadCase{"ControlBytesBelongToTheText",
                 std::string("a\0b\tc\nd\x7f\xff\r\n", 11),
                 {T(std::string("a\0b\tc\nd\x7f\xff", 9))}},
        ReadCase{"CrAloneEndsALine", "a\r5\rb\r", {T("a"), N(5), T("b"), T("")}},
        ReadCase{"CrCrLfIsTwoLines", "a\r\r\nb\r\n", {T("a"), T(""), T("b")}},
        ReadCase{"LfAloneDoesNotEndALine", "a\nb\n5\n", {T("a\nb\n5\n"), T("")}},
        ReadCase{"NumberInLfLinesSkipsToTheEnd", "5\n6\n7\n", {N(5), N(0), T("")}},
        ReadCase{"NoLineEndAtTheEnd", "last", {T("last"), T("")}},
        ReadCase{"CtrlZEndsTheData", "a\r\n\x1a" "b\r\n5\r\n", {T("a"), T(""), N(0), T("")}},
        ReadCase{"CtrlZInsideALine", "ab\x1a" "cd\r\n", {T("ab"), T(""), N(0)}},
        ReadCase{"EndOfDataStaysReached", "", {N(0), T(""), N(0), T(""), N(0), T("")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks, control bytes and blank lines before a number are passed over, and a blank or control
// byte after it ends it: "5\0xyz" is 5, but "12ab" fails. Hex takes $, x or 0x without a sign and
// fills 32 bits, so $FFFFFFFF is -1 and $100000000 fails. At most 32 characters are taken: 34
// zeros and a 7 give 0, and the x after 31 zeros and a 7 is dropped unseen, although "1234567x"
// fails.
const std::vector<ReadCase> kNumberCases = {
    ReadCase{"Zero", "0\r\n", {N(0)}},
    ReadCase{"Lowest", "-2147483648\r\n", {N(INT_MIN)}},
    ReadCase{"Highest", "2147483647\r\n", {N(INT_MAX)}},
    ReadCase{"AboveHighest", "2147483648\r\n", {Invalid()}},
    ReadCase{"BelowLowest", "-2147483649\r\n", {Invalid()}},
    ReadCase{"PlusSign", "+15\r\n", {N(15)}},
    ReadCase{"LeadingZeros", "-007\r\n", {N(-7)}},
    ReadCase{"BlanksAndWordsAround", "  \t7 and words\r\n8\r\n", {N(7), N(8)}},
    ReadCase{"LettersAfterDigits", "12ab\r\n", {Invalid()}},
    ReadCase{"MinusOnly", "-\r\n", {Invalid()}},
    ReadCase{"PlusOnly", "+\r\n", {Invalid()}},
    ReadCase{"TwoSigns", "+-5\r\n", {Invalid()}},
    ReadCase{"ByteAbove7F", "5\xa0\r\n", {Invalid()}},
    ReadCase{"Dollar", "$1F\r\n", {N(31)}},
    ReadCase{"MinusDollar", "-$1F\r\n", {Invalid()}},
    ReadCase{"PlusDollar", "+$1F\r\n", {Invalid()}},
    ReadCase{"HexPrefixes", "x1f\r\nX1F\r\n0x1F\r\n0XfF\r\n", {N(31), N(31), N(31), N(255)}},
    ReadCase{"HexTakenAsTwosComplement", "$FFFFFFFF\r\n$80000000\r\n", {N(-1), N(INT_MIN)}},
    ReadCase{"HexLeadingZerosBeyondEightDigits", "$000000001F\r\n", {N(31)}},
    ReadCase{"HexWiderThan32Bits", "$100000000\r\n", {Invalid()}},
    ReadCase{"HexPrefixWithoutDigits", "0x\r\n", {Invalid()}},
    ReadCase{"DollarWithoutDigits", "$\r\n", {Invalid()}},
    ReadCase{"HexWithANonDigit", "$1G\r\n", {Invalid()}},
    ReadCase{"HexWithASign", "0x-1\r\n", {Invalid()}},
    ReadCase{"BlankLinesArePassedOver", "\r\n5\r\nafter\r\n", {N(5), T("after")}},
    ReadCase{"ControlBytesArePassedOver", "\x01\x02\x1f\r\n\t 5\r\n", {N(5)}},
    ReadCase{"NulEndsTheNumber", std::string("5\0xyz\r\n6\r\n", 10), {N(5), N(6)}},
    ReadCase{"CrAloneAfterTheNumber", "5\rx\r\n", {N(5), T("x")}},
    ReadCase{"NoLineEndAfterTheNumber", "7", {N(7), T("")}},
    ReadCase{"ThirtyTwoCharacters", std::string(31, '0') + "7\r\n", {N(7)}},
    ReadCase{"CutAfterThirtyTwoCharacters", k34Zeros + "7\r\n9\r\n", {N(0), N(9)}},
    // The 33rd character is left with the rest of the line, whatever it is.
    ReadCase{"ThirtyThirdCharacterADigit", std::string(32, '0') + "7\r\n9\r\n", {N(0), N(9)}},
    ReadCase{"ThirtyThirdCharacterALetter", std::string(31, '0') + "7x\r\n9\r\n", {N(7), N(9)}},
    ReadCase{"SevenDigitsThenALetter", "1234567x\r\n", {Invalid()}},
    ReadCase{"EightDigitsThenALetter", "12345678x\r\n", {Invalid()}},
    ReadCase{"EightDigits", "12345678\r\n-87654321\r\n", {N(12345678), N(-87654321)}},
    ReadCase{"NineAndTenDigits", "123456789\r\n-1234567890\r\n", {N(123456789), N(-1234567890)}},
    ReadCase{"ElevenDigitsWithLeadingZeros", "01234567890\r\n", {N(1234567890)}},
};

// The same lines with more lines after them, so that the reader sees far
// enough ahead to take its quicker ways.
std::vector<ReadCase> WithLinesAfter(const std::vector<ReadCase>& cases) {
  std::vector<ReadCase> padded = cases;
  // The expected reads stay valid. The case "7" without a line end now gets one, and its T(""),
  // which met the end of the data before, meets an empty line instead.
  for (auto& c : padded) c.bytes += "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n1\r\n";
  return padded;
}

INSTANTIATE_TEST_SUITE_P(Numbers, LineReading, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });
// Runs the same table again, so a difference between the two suites points to how the reader
// treats data near its end.
INSTANTIATE_TEST_SUITE_P(NumbersWithLinesAfter, LineReading, ::testing::ValuesIn(WithLinesAfter(kNumberCases)),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers of every length with every kind of line end, in a file long
// enough for every way of reading a number line.
TEST(NumberReading, EveryLengthAndLineEnd) {
  std::vector<std::pair<std::string, std::int32_t>> numbers;
  for (std::size_t length = 1; length <= 10; ++length) {
    // Starting with 1 keeps all ten digits within 32 bits: 1987654321 is below 2147483647, so
    // std::stoi and the negation cannot overflow.
    const std::string digits = std::string("1987654321").substr(0, length);
    numbers.emplace_back(digits, std::stoi(digits));
    numbers.emplace_back("-" + digits, -std::stoi(digits));
    // Pads to 11 characters at each length: 19 becomes 00000000019. A reader that judged the size
    // by the count of characters would refuse these.
    numbers.emplace_back(std::string(11 - length, '0') + digits, std::stoi(digits));
  }
  numbers.emplace_back("2147483647", INT_MAX);
  numbers.emplace_back("-2147483648", INT_MIN);
  numbers.emplace_back("0", 0);
  numbers.emplace_back("-0", 0);
  // The last form leaves a blank line before the next number, which that read has to pass over.
  // The one with the NUL is given its length of 4, as the literal would otherwise be taken as
  // empty.
  const std::string lineEnds[] = {"\r\n", "\r", " words\r\n", "\t\r\n", std::string("\0z\r\n", 4), "\r\n\r\n"};
  ReadCase c{"", "", {}};
  for (const auto& lineEnd : lineEnds) {
    for (const auto& [text, value] : numbers) {
      c.bytes += text + lineEnd;
      c.reads.push_back(N(value));
    }
  }
  // Only the blank line of the last line end is left here, so this read runs into the end of the
  // data and gives 0. It shows that the 204 numbers before it used up the file exactly.
  c.reads.push_back(N(0));
  CheckReads(c);
}

// Runs of number lines as the tables take them, five at a time, through many
// pieces of the file: the lines the writer leaves and any other form mixed,
// and a run that meets a line without a number keeps what came before it,
// leaves 0 in its place and nothing after it.
TEST(NumberReading, RunsOfLinesAcrossThePiecesStopAtABadLine) {
  // The first three forms are the plain lines that the loop below picks most. None of the values
  // is -1, which marks a place not yet read.
  const std::vector<std::pair<std::string, std::int32_t>> forms = {
      {"7\r\n", 7},         {"-12\r\n", -12},     {"10000\r\n", 10000}, {"123456789\r\n", 123456789},
      {"$1F\r\n", 31},      {" 8 words\r\n", 8},  {"\r\n5\r\n", 5},      {"9\r", 9},
      {"0\r\n", 0},         {"-2147483648\r\n", INT_MIN}};
  std::string bytes;
  std::vector<std::int32_t> expected;
  // A fixed start gives the same file on each run, and unsigned arithmetic wraps without undefined
  // behaviour.
  std::uint32_t seed = 3;
  // Goes on past five pieces until the count divides by 5, so the runs come out even and the bad
  // line lands third in a run of its own.
  while (bytes.size() < 5 * kReadPieceBytes || expected.size() % 5 != 0) {
    seed = seed * 1664525u + 1013904223u;
    // Mostly the writer's lines, as in a real file, the others now and then.
    const auto& [line, value] = forms[(seed >> 16) % 7 == 0 ? (seed >> 8) % forms.size() : (seed >> 8) % 3];
    bytes += line;
    expected.push_back(value);
  }
  const std::size_t runs = expected.size() / 5;
  ScratchFolder folder;
  WriteBytes(folder / "lines", bytes + "3\r\n4\r\nx\r\n6\r\n7\r\n");
  StoryFileGuard guard;
  OpenForReading(folder / "lines");
  std::vector<std::int32_t> read(expected.size(), -1);
  // Each call writes five places starting at run * 5, so a line skipped or read twice would move
  // all the values after it.
  for (std::size_t run = 0; run < runs; ++run) ReadNumberLinesInto(&read[run * 5], 5);
  EXPECT_EQ(read, expected);
  // Filled with -1 to tell the three outcomes apart: 3 and 4 were read, the place of "x" is set to
  // 0, and the last two keep their -1 because the run stops there.
  std::int32_t last[5] = {-1, -1, -1, -1, -1};
  EXPECT_THROW(ReadNumberLinesInto(last, 5), FileError);
  EXPECT_EQ(last[0], 3);
  EXPECT_EQ(last[1], 4);
  EXPECT_EQ(last[2], 0);
  EXPECT_EQ(last[3], -1);
  EXPECT_EQ(last[4], -1);
}

// The first number of a file, with the piece in memory still empty, takes
// the same ways as any other: each form right at the start of the file,
// with a line after it or the end of the data.
struct FirstNumber {
  const char* name;
  std::string line;
  Read read;
  friend void PrintTo(const FirstNumber& c, std::ostream* os) { *os << c.name; }
};

class TheFirstNumberOfAFile : public ::testing::TestWithParam<FirstNumber> {};

TEST_P(TheFirstNumberOfAFile, IsReadAsAnyOther) {
  // Twenty letters and a number follow, so the reader has bytes to look ahead at, and reading them
  // shows that the first number took just its own line.
  const std::string after = "\r\n" + std::string(20, 'x') + "\r\n5\r\n";
  const FirstNumber& first = GetParam();
  // A failed read ends the reads.
  const bool valid = first.read.kind == Read::Number;
  ReadCase withLines{"", first.line + after, {first.read}};
  ReadCase alone{"", first.line, {first.read}};
  if (valid) {
    withLines.reads.insert(withLines.reads.end(), {T(std::string(20, 'x')), N(5)});
    // With nothing after the number, the next text read must find the end of the data and not part
    // of the number again.
    alone.reads.push_back(T(""));
  }
  CheckReads(withLines);
  CheckReads(alone);
}

INSTANTIATE_TEST_SUITE_P(
    NumberReading, TheFirstNumberOfAFile,
    ::testing::Values(FirstNumber{"SevenDigits", "1234567", N(1234567)},
                      FirstNumber{"NegativeSevenDigits", "-1234567", N(-1234567)}, FirstNumber{"OneDigit", "7", N(7)},
                      FirstNumber{"Zero", "0", N(0)}, FirstNumber{"MinusZero", "-0", N(0)},
                      FirstNumber{"EightDigits", "12345678", N(12345678)},
                      FirstNumber{"LowestInteger", "-2147483648", N(INT_MIN)},
                      FirstNumber{"AboveTheHighestInteger", "2147483648", Invalid()},
                      FirstNumber{"DigitsAndALetter", "1234567x", Invalid()}, FirstNumber{"ASignAlone", "-", Invalid()},
                      FirstNumber{"Hexadecimal", "$1F", N(31)}, FirstNumber{"BlankAndWordsAround", " 42 words", N(42)}),
    testing::RowName());

// The length is that of the text before the line end, which decides where CR and LF fall.
struct PieceBorder {
  const char* name;
  std::size_t length;
  friend void PrintTo(const PieceBorder& c, std::ostream* os) { *os << c.name; }
};

class ALineEnd : public ::testing::TestWithParam<PieceBorder> {};

// A line end that falls on the border of the pieces the file is read in.
TEST_P(ALineEnd, AcrossReadPiecesEndsTheLine) {
  // At two short of a piece, CR and LF are its last bytes; at one short, CR closes it and LF opens
  // the next; at a full piece, both open the next. An LF not joined to its CR would show up in
  // front of "b".
  const std::string line(GetParam().length, 'a');
  CheckReads({"", line + "\r\nb\r\n17\r\n\r\n", {T(line), T("b"), N(17), T("")}});
  // 0x1a right after the line end must still end the data when it is the first byte of a new
  // piece, so the "c" is not read.
  CheckReads({"",
              line + "\r\n\x1a"
                     "c\r\n",
              {T(line), T("")}});
}

// A game file's lines, unshifted as they are read, the same across the
// borders: whole in one piece, or gathered from several first.
TEST_P(ALineEnd, AcrossReadPiecesEndsAShiftedLine) {
  constexpr unsigned char kShift = 13;
  const auto shifted = [](std::string text) {
    for (char& c : text) c = static_cast<char>(static_cast<unsigned char>(c) + kShift);
    return text;
  };
  std::string line;
  for (std::size_t i = 0; i < GetParam().length; ++i) line += static_cast<char>('a' + i % 26);
  ScratchFolder folder;
  WriteBytes(folder / "lines", shifted("xyz") + "\r\n" + shifted("uv") + "\r\n" + shifted(line) + "\r\n" +
                                   shifted("abc") + "\r\n" + shifted("de") + "\r\n");
  StoryFileGuard guard;
  OpenForReading(folder / "lines");
  std::string read[5] = {"what was there before", "", "", "a longer text than the line", ""};
  for (std::string& text : read) ReadShiftedTextLineInto(text, kShift);
  EXPECT_EQ(read[0], "xyz");
  EXPECT_EQ(read[1], "uv");
  EXPECT_EQ(read[2], line);
  EXPECT_EQ(read[3], "abc");
  EXPECT_EQ(read[4], "de");
}

INSTANTIATE_TEST_SUITE_P(LineReadingBorders, ALineEnd,
                         ::testing::Values(PieceBorder{"TwoShortOfAPiece", kReadPieceBytes - 2},
                                           PieceBorder{"OneShortOfAPiece", kReadPieceBytes - 1},
                                           PieceBorder{"APiece", kReadPieceBytes},
                                           PieceBorder{"OneMoreThanAPiece", kReadPieceBytes + 1}),
                         testing::RowName());

// Blank lines up to a piece and over its border, each count in turn.
TEST(LineReadingBorders, ANumberAfterBlankLinesAcrossThePieces) {
  // A blank line here is a single CR, so the count is also the offset of the number. With its sign
  // it takes 8 bytes and 10 with CR LF: at 12 before the border it fits whole, at 8 before only
  // its line end falls into the next piece, and at the border all of it does.
  for (std::size_t blanks = kReadPieceBytes - 12; blanks <= kReadPieceBytes; ++blanks) {
    SCOPED_TRACE("number after " + std::to_string(blanks) + " blank lines");
    CheckReads({"", std::string(blanks, '\r') + "-1234567\r\n89\r\n", {N(-1234567), N(89)}});
  }
}

// What the reader in a process of its own (border_reader) gives for the
// file: each number on a line.
std::string ReadInAFreshProcess(const std::string& path, const std::string& scratch, int count) {
  return testing::OutputOfProgram({BORDER_READER, path, scratch, std::to_string(count)});
}

// A number split by the border of the pieces, read where every byte beyond
// the piece in memory is blank: a reader that looked past the piece's end
// would take the number's first digits for all of it.
TEST(LineReadingBorders, ANumberSplitByThePieceBorderDoesNotDependOnWhatLiesBeyond) {
  ScratchFolder folder;
  std::string expected;
  for (std::size_t blanks = kReadPieceBytes - 12; blanks <= kReadPieceBytes; ++blanks) {
    expected += "-1234567\n89\n";
  }
  std::string read;
  for (std::size_t blanks = kReadPieceBytes - 12; blanks <= kReadPieceBytes; ++blanks) {
    WriteBytes(folder / "lines", std::string(blanks, '\r') + "-1234567\r\n89\r\n");
    read += ReadInAFreshProcess(folder / "lines", folder / "blanks", 2);
  }
  EXPECT_EQ(read, expected);
}

struct NumberAtBorder {
  const char* name;
  const char* number;
  friend void PrintTo(const NumberAtBorder& c, std::ostream* os) { *os << c.name; }
};

class ANumberAtThePieceBorder : public ::testing::TestWithParam<NumberAtBorder> {};

// A number that starts right at a piece, after a text line that filled the one before.
TEST_P(ANumberAtThePieceBorder, IsReadWhole) {
  const std::string number = GetParam().number;
  // Two bytes short of a piece, so that CR LF completes it and the number starts at offset
  // kReadPieceBytes.
  const std::string text(kReadPieceBytes - 2, 't');
  // The trailing letter has to be looked for here, since std::stoi would take 1234567 from
  // "1234567x" without complaint.
  const bool valid = number.back() != 'x';
  ReadCase c{"",
             text + "\r\n" + number + "\r\n" + std::string(20, 'y') + "\r\n",
             {T(text), valid ? N(std::stoi(number)) : Invalid()}};
  // Added for a valid number only, because CheckReads returns at the failed one.
  if (valid) c.reads.push_back(T(std::string(20, 'y')));
  CheckReads(c);
}

INSTANTIATE_TEST_SUITE_P(LineReadingBorders, ANumberAtThePieceBorder,
                         ::testing::Values(NumberAtBorder{"SevenDigits", "1234567"}, NumberAtBorder{"Negative", "-7"},
                                           NumberAtBorder{"EightDigits", "12345678"},
                                           NumberAtBorder{"DigitsAndALetter", "1234567x"}),
                         testing::RowName());

}  // namespace
}  // namespace talevorn
