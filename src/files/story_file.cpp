#include "files/story_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include "files/eight_byte_digits.h"
#include "files/file_error.h"
#include "files/number_grammar.h"
#include "files/posix_file.h"
#include "files/size_limit.h"

namespace talevorn {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kCtrlZ = '\x1a';
constexpr int kHighestBlank = 0x20;  // number reads skip 0x00..0x20 and stop at them
constexpr std::size_t kMaxNumberChars = 32;
// Written out in larger pieces than are read, so that a save takes few system calls.
constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;
// The buffer starts on a page: the kernel copies a read into a buffer at an
// odd offset within its page several times slower.
constexpr std::size_t kBufferAlignment = 4096;

struct FreeBytes {
  void operator()(char* bytes) const noexcept { std::free(bytes); }
};

struct Handle {
  FileForReading reading;
  FileBeingSaved saving;
  // Reading: the piece of the file being parsed, size bytes from pos on.
  // Writing: the size bytes held back.
  std::unique_ptr<char, FreeBytes> buffer;
  std::size_t size = 0;
  std::size_t pos = 0;
  bool endOfData = false;
  // Writing into memory: where the bytes go, and how many more may.
  WrittenBytes* memory = nullptr;
  std::uint64_t memoryLeft = 0;
};

Handle StoryFile;

void Discard() noexcept {
  StoryFile.reading.Close();
  StoryFile.saving.Discard();
  if (StoryFile.memory != nullptr) StoryFile.memory->clear();
  StoryFile.memory = nullptr;
  StoryFile.size = 0;
  StoryFile.pos = 0;
  StoryFile.endOfData = false;
}

void RequireReading() {
  if (!StoryFile.reading.IsOpen()) throw std::logic_error("StoryFile is not open for reading");
}

void RequireWriting() {
  if (!StoryFile.saving.IsOpen() && StoryFile.memory == nullptr) {
    throw std::logic_error("StoryFile is not open for writing");
  }
}

// ---- reading ----

bool Refill() {
  if (StoryFile.endOfData) return false;
  std::size_t n = StoryFile.reading.Read(StoryFile.buffer.get(), kReadPieceBytes);
  const char* data = StoryFile.buffer.get();
  if (const void* ctrlZ = std::memchr(data, kCtrlZ, n)) {
    n = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - data);
    StoryFile.endOfData = true;
  } else if (n == 0) {
    StoryFile.endOfData = true;
  }
  StoryFile.size = n;
  StoryFile.pos = 0;
  return n > 0;
}

// The next byte, or -1 at the end of data.
int Peek() {
  if (StoryFile.pos == StoryFile.size && !Refill()) return -1;
  return static_cast<unsigned char>(StoryFile.buffer.get()[StoryFile.pos]);
}

// The bytes from the position up to the next CR or the end of the piece in
// memory; the position moves past them and past the CR. True if a CR ended them.
bool TakeUntilCr(std::string_view& piece) {
  const char* start = StoryFile.buffer.get() + StoryFile.pos;
  const std::size_t left = StoryFile.size - StoryFile.pos;
  if (const void* cr = std::memchr(start, kCr, left)) {
    piece = std::string_view(start, static_cast<std::size_t>(static_cast<const char*>(cr) - start));
    StoryFile.pos += piece.size() + 1;
    return true;
  }
  piece = std::string_view(start, left);
  StoryFile.pos = StoryFile.size;
  return false;
}

void SkipLfAfterCr() {
  if (Peek() == kLf) ++StoryFile.pos;
}

void SkipToNextLine() {
  if (StoryFile.pos < StoryFile.size && StoryFile.buffer.get()[StoryFile.pos] == kCr) {
    ++StoryFile.pos;
    SkipLfAfterCr();
    return;
  }
  std::string_view piece;
  bool ended = TakeUntilCr(piece);
  while (!ended && Refill()) ended = TakeUntilCr(piece);
  if (ended) SkipLfAfterCr();
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= kHighestBlank; }

// The common case read straight from the piece in memory: blanks, then up to
// ten decimal digits, with or without "-", and the byte after them. Anything
// else leaves the position after the blanks for the general reading.
bool NumberInPiece(std::int32_t& number) {
  constexpr std::ptrdiff_t kMaxPlainDigits = 10;
  const char* buffer = StoryFile.buffer.get();
  const char* p = buffer + StoryFile.pos;
  const char* end = buffer + StoryFile.size;
  while (p < end && IsBlank(*p)) ++p;
  StoryFile.pos = static_cast<std::size_t>(p - buffer);
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* digits = p;
  std::uint64_t value = 0;
  const int count = end - p >= 8 ? EightByteDigits(p, value) : 8;
  if (count < 8) {
    p += count;
  } else {
    while (p < end && p - digits < kMaxPlainDigits && static_cast<unsigned char>(*p - '0') <= 9) {
      value = value * 10 + static_cast<std::uint64_t>(*p - '0');
      ++p;
    }
  }
  if (p == digits || p == end || !IsBlank(*p) || value > MagnitudeLimit(negative)) return false;
  StoryFile.pos = static_cast<std::size_t>(p - buffer);
  number = Signed(value, negative);
  return true;
}

// ---- writing ----

void WriteOut(const char* data, std::size_t size) {
  if (StoryFile.memory == nullptr) {
    StoryFile.saving.Write(data, size);
    return;
  }
  if (size > StoryFile.memoryLeft) {
    Discard();
    RefuseFileBeyondLimit();
  }
  StoryFile.memoryLeft -= size;
  if (size > 0) StoryFile.memory->emplace_back(data, size);
}

void Flush() {
  WriteOut(StoryFile.buffer.get(), StoryFile.size);
  StoryFile.size = 0;
}

// Holds bytes back until the buffer is full; a text longer than the buffer goes out at once.
void Put(std::string_view bytes) {
  if (bytes.size() > kWriteBuffer - StoryFile.size) {
    Flush();
    if (bytes.size() > kWriteBuffer) {
      WriteOut(bytes.data(), bytes.size());
      return;
    }
  }
  std::memcpy(StoryFile.buffer.get() + StoryFile.size, bytes.data(), bytes.size());
  StoryFile.size += bytes.size();
}

bool BreaksLine(std::string_view text) {
  // Written so that the compiler checks many bytes at a time.
  std::uint8_t found = 0;
  for (const char c : text) found |= static_cast<std::uint8_t>((c == kCr) | (c == kCtrlZ));
  return found != 0;
}

// Each byte moved up by shift, modulo 256; written so that the compiler
// moves many bytes at a time.
void CopyShifted(char* to, const char* from, std::size_t size, unsigned char shift) {
  for (std::size_t i = 0; i < size; ++i) {
    to[i] = static_cast<char>(static_cast<unsigned char>(from[i]) + shift);
  }
}

// Whether a byte is one a line cannot carry, before or after the shift.
constexpr bool Uncarried(unsigned char c, unsigned char shift) {
  const auto d = static_cast<unsigned char>(c + shift);
  return c == kCr || c == kCtrlZ || d == kCr || d == kCtrlZ;
}

bool CarriedShifted(std::string_view text, unsigned char shift) {
  std::uint8_t found = 0;
  for (const char c : text) found |= static_cast<std::uint8_t>(Uncarried(static_cast<unsigned char>(c), shift));
  return found == 0;
}

// CopyShifted and the look for uncarried bytes in one pass over the text;
// what it copied counts only when the answer is true.
bool CopyShiftedIfCarried(char* to, std::string_view text, unsigned char shift) {
  const char* from = text.data();
  std::uint8_t found = 0;
  for (std::size_t i = 0, n = text.size(); i < n; ++i) {
    const auto c = static_cast<unsigned char>(from[i]);
    to[i] = static_cast<char>(c + shift);
    found |= static_cast<std::uint8_t>(Uncarried(c, shift));
  }
  return found == 0;
}

void AllocateBuffer() {
  static_assert(kWriteBuffer >= kReadPieceBytes);
  static_assert(kWriteBuffer % kBufferAlignment == 0);
  if (StoryFile.buffer) return;
  StoryFile.buffer.reset(static_cast<char*>(std::aligned_alloc(kBufferAlignment, kWriteBuffer)));
  if (!StoryFile.buffer) throw std::bad_alloc();
}

// The number lines of 0..kTabledNumbers, every event number and most
// other numbers of a story, ready to copy: the digits, CR LF, and in the
// last byte the line's length. Copying eight bytes and moving on by the
// length costs a fraction of working the digits out.
constexpr std::int32_t kTabledNumbers = 10000;
using NumberLine = std::array<char, 8>;

constexpr std::array<NumberLine, kTabledNumbers + 1> TabledNumberLines() {
  std::array<NumberLine, kTabledNumbers + 1> lines{};
  for (std::int32_t n = 0; n <= kTabledNumbers; ++n) {
    char digits[8]{};
    int count = 0;
    for (std::int32_t rest = n; count == 0 || rest > 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    NumberLine& line = lines[static_cast<std::size_t>(n)];
    for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = digits[count - 1 - i];
    line[static_cast<std::size_t>(count)] = kCr;
    line[static_cast<std::size_t>(count) + 1] = kLf;
    line[7] = static_cast<char>(count + 2);
  }
  return lines;
}

constexpr std::array<NumberLine, kTabledNumbers + 1> kNumberLines = TabledNumberLines();

// The line as the writer leaves it, well inside the piece in memory: up to
// seven digits, with or without "-", right at p and then CR LF. Every line
// of a file this program wrote takes this way, with one look at p. The
// place after the line, or none.
constexpr std::size_t kWrittenLookAhead = 16;  // sign, eight bytes of digits, CR LF

const char* WrittenNumberLineAt(const char* p, std::int32_t& number) {
  const bool negative = *p == '-';
  const char* digits = p + (negative ? 1 : 0);
  std::uint64_t value = 0;
  const int count = EightByteDigits(digits, value);
  const char* after = digits + count;
  if (count == 0 || count == 8 || after[0] != kCr || after[1] != kLf) return nullptr;
  number = Signed(value, negative);
  return after + 2;
}

bool WrittenNumberLine(std::int32_t& number) {
  if (StoryFile.size - StoryFile.pos < kWrittenLookAhead) return false;
  const char* buffer = StoryFile.buffer.get();
  const char* after = WrittenNumberLineAt(buffer + StoryFile.pos, number);
  if (after == nullptr) return false;
  StoryFile.pos = static_cast<std::size_t>(after - buffer);
  return true;
}

}  // namespace

void OpenForReading(const std::string& path) {
  Discard();
  StoryFile.reading.Open(path);
  AllocateBuffer();
}

std::uint64_t StoryFileBytes() {
  RequireReading();
  return StoryFile.reading.Size();
}

void CreateForWriting(const std::string& path) {
  Discard();
  StoryFile.saving.Begin(path);
  AllocateBuffer();
}

void CreateInMemory(WrittenBytes& into, std::uint64_t limit) {
  Discard();
  into.clear();
  AllocateBuffer();
  StoryFile.memory = &into;
  StoryFile.memoryLeft = limit;
}

void AppendOneLine(std::string& out, std::string_view text) {
  if (!BreaksLine(text)) {
    out.append(text);
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kCr && text[i] != kCtrlZ) continue;
    out.append(text.substr(start, i - start));
    out += ' ';
    if (text[i] == kCr && i + 1 < text.size() && text[i + 1] == kLf) ++i;
    start = i + 1;
  }
  out.append(text.substr(start));
}

void WriteTextLine(std::string_view text) {
  RequireWriting();
  if (BreaksLine(text)) {
    std::string line;
    AppendOneLine(line, text);
    Put(line);
  } else {
    Put(text);
  }
  Put("\r\n");
}

void WriteNumberLines(const std::int32_t* numbers, std::size_t count) {
  RequireWriting();
  constexpr std::size_t kLongestNumberLine = 13;  // "-2147483648" CR LF
  static_assert(sizeof(NumberLine) <= kLongestNumberLine);
  while (count > 0) {
    if (kWriteBuffer - StoryFile.size < kLongestNumberLine) Flush();
    // As many lines as surely fit, with the position held in a register.
    const std::size_t fit = std::min(count, (kWriteBuffer - StoryFile.size) / kLongestNumberLine);
    char* const start = StoryFile.buffer.get() + StoryFile.size;
    char* end = start;
    for (std::size_t i = 0; i < fit; ++i) {
      const std::int32_t number = numbers[i];
      if (number >= 0 && number <= kTabledNumbers) {
        const NumberLine& line = kNumberLines[static_cast<std::size_t>(number)];
        std::memcpy(end, line.data(), line.size());
        end += line[7];
      } else {
        end = std::to_chars(end, end + kLongestNumberLine, number).ptr;
        *end++ = kCr;
        *end++ = kLf;
      }
    }
    StoryFile.size += static_cast<std::size_t>(end - start);
    numbers += fit;
    count -= fit;
  }
}

void WriteNumberLine(std::int32_t number) { WriteNumberLines(&number, 1); }

namespace {

// A line that runs on past the piece in memory, whose start `line` holds:
// the rest gathered from the next pieces, and its line end passed.
void GatherRunOnLine(std::string& line) {
  std::string_view piece;
  bool ended = false;
  while (!ended && Refill()) {
    ended = TakeUntilCr(piece);
    line.append(piece);
  }
  if (ended) SkipLfAfterCr();
}

}  // namespace

void ReadTextLineInto(std::string& text) {
  RequireReading();
  std::string_view piece;
  if (TakeUntilCr(piece)) {
    text.assign(piece);
    SkipLfAfterCr();
    return;
  }
  std::string line(piece);
  GatherRunOnLine(line);
  text = std::move(line);
}

void ReadShiftedTextLineInto(std::string& text, unsigned char shift) {
  RequireReading();
  const auto unshift = static_cast<unsigned char>(-shift);
  std::string_view piece;
  if (!TakeUntilCr(piece)) {
    std::string line(piece);
    GatherRunOnLine(line);
    CopyShifted(line.data(), line.data(), line.size(), unshift);
    text = std::move(line);
    return;
  }
  if (text.capacity() >= piece.size()) {
    // The text's buffer is there already (a story read over another):
    // unshifted straight from the piece into it, one pass over the bytes.
    text.resize(piece.size());
    CopyShifted(text.data(), piece.data(), piece.size(), unshift);
  } else {
    // A new buffer is filled fastest by a plain copy, unshifted in place after.
    text.assign(piece);
    CopyShifted(text.data(), text.data(), text.size(), unshift);
  }
  SkipLfAfterCr();
}

bool WriteShiftedTextLine(std::string_view text, unsigned char shift) {
  RequireWriting();
  if (text.size() > kWriteBuffer - StoryFile.size) {
    // Longer than the room left: looked at whole before any of it goes out.
    if (!CarriedShifted(text, shift)) return false;
    while (!text.empty()) {
      if (StoryFile.size == kWriteBuffer) Flush();
      const std::size_t n = std::min(text.size(), kWriteBuffer - StoryFile.size);
      CopyShifted(StoryFile.buffer.get() + StoryFile.size, text.data(), n, shift);
      StoryFile.size += n;
      text.remove_prefix(n);
    }
  } else if (!CopyShiftedIfCarried(StoryFile.buffer.get() + StoryFile.size, text, shift)) {
    return false;
  } else {
    StoryFile.size += text.size();
  }
  Put("\r\n");
  return true;
}

std::string ReadTextLine() {
  std::string text;
  ReadTextLineInto(text);
  return text;
}

namespace {

// Any number line but the one the writer leaves.
std::int32_t OtherNumberLine() {
  std::int32_t number = 0;
  if (!NumberInPiece(number)) {
    // Any other form, or blanks and digits that run on into the next piece.
    int c;
    while ((c = Peek()) >= 0 && c <= kHighestBlank) ++StoryFile.pos;
    if (c < 0) return 0;
    char chars[kMaxNumberChars];
    std::size_t length = 0;
    while (length < kMaxNumberChars && (c = Peek()) > kHighestBlank) {
      chars[length++] = static_cast<char>(c);
      ++StoryFile.pos;
    }
    if (!NumberValue(std::string_view(chars, length), number)) {
      Discard();
      throw FileError(kInvalidNumericInput);
    }
  }
  SkipToNextLine();
  return number;
}

std::int32_t NextNumberLine() {
  // A used-up piece is refilled first, so that the first number of a file,
  // and of every piece, can take the quick ways too.
  if (StoryFile.pos == StoryFile.size) Refill();
  std::int32_t number = 0;
  if (WrittenNumberLine(number)) return number;
  return OtherNumberLine();
}

}  // namespace

std::int32_t ReadNumberLine() {
  RequireReading();
  return NextNumberLine();
}

void ReadNumberLinesInto(std::int32_t* numbers, std::size_t count) {
  RequireReading();
  std::size_t i = 0;
  while (i < count) {
    // The lines the writer leaves, one after another with the place held
    // in a register; any other line, or the end of the piece, the usual way.
    const char* const buffer = StoryFile.buffer.get();
    const char* p = buffer + StoryFile.pos;
    const char* const end = buffer + StoryFile.size;
    while (i < count && end - p >= static_cast<std::ptrdiff_t>(kWrittenLookAhead)) {
      const char* after = WrittenNumberLineAt(p, numbers[i]);
      if (after == nullptr) break;
      p = after;
      ++i;
    }
    StoryFile.pos = static_cast<std::size_t>(p - buffer);
    if (i == count) break;
    numbers[i] = 0;
    numbers[i] = NextNumberLine();
    ++i;
  }
}

void CloseStoryFile() {
  if (StoryFile.saving.IsOpen()) {
    Flush();
    StoryFile.saving.Finish();
  }
  if (StoryFile.memory != nullptr) {
    Flush();
    StoryFile.memory = nullptr;  // the bytes are the caller's now
  }
  Discard();
}

StoryFileGuard::~StoryFileGuard() { Discard(); }

}  // namespace talevorn
