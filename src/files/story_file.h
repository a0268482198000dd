#pragma once

// The line-file operations on the single StoryFile handle. Every read and
// write of the project, game and saved-state files goes through them. A
// failure closes the file (a save leaves its destination as it was) and
// throws FileError; StoryFileGuard closes whatever an operation that ended
// early left open.
//
// Lines end in CR LF. Reading sees the data up to the physical end or the
// first Ctrl+Z byte; past that end every text read gives "" and every number
// read 0. A CR alone ends a line, an LF alone does not.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talevorn {

// Files are read in pieces small enough to stay in the processor's cache.
inline constexpr std::size_t kReadPieceBytes = std::size_t{1} << 16;

// Only a regular file of at most kMaxStoryFileBytes is read (see
// FileForReading); it is locked shared while it is open.
void OpenForReading(const std::string& path);
// The size of the file open for reading, as it was when it was opened; 0
// for one whose size said nothing.
std::uint64_t StoryFileBytes();
// Saves through FileBeingSaved: CloseStoryFile puts the new content in place.
void CreateForWriting(const std::string& path);
// The bytes a writer wrote into memory, in the pieces it wrote them.
using WrittenBytes = std::vector<std::string>;
// As CreateForWriting, into memory: the same operations and rules, and
// CloseStoryFile leaves the bytes in `into`. Passing `limit` bytes fails as a
// file beyond the size limit does, before those bytes are taken; a failure
// leaves `into` empty.
void CreateInMemory(WrittenBytes& into, std::uint64_t limit);
// The text goes out as one line: see AppendOneLine.
void WriteTextLine(std::string_view text);
void WriteNumberLine(std::int32_t number);
// WriteNumberLine of count numbers in a row, as the tables hold them.
void WriteNumberLines(const std::int32_t* numbers, std::size_t count);
std::string ReadTextLine();
std::int32_t ReadNumberLine();
// For a file open for writing: writes out what is held back, then puts the
// file in place of the destination.
void CloseStoryFile();

// ReadTextLine into an existing text, reusing its buffer.
void ReadTextLineInto(std::string& text);
// ReadTextLineInto with every byte b stored as (b - shift) mod 256, taken
// straight from the piece of the file in memory.
void ReadShiftedTextLineInto(std::string& text, unsigned char shift);
// A text line of text's bytes, each written as (b + shift) mod 256, when no
// byte is CR or Ctrl+Z before or after the shift; otherwise nothing is
// written and the answer is false.
bool WriteShiftedTextLine(std::string_view text, unsigned char shift);

// ReadNumberLine into a table element or variable. A failed read leaves 0 in
// the destination: 0 is "no condition", "no target", "not happened" and "no
// events", so nothing that uses the value later can reach outside the tables.
// A narrower destination keeps the number's lowest bits.
template <typename Number>
void ReadNumberInto(Number& destination) {
  destination = 0;
  destination = static_cast<Number>(ReadNumberLine());
}
// ReadNumberInto for count numbers in a row, as the tables hold them.
void ReadNumberLinesInto(std::int32_t* numbers, std::size_t count);

// Appends text so that it cannot end its line or the data early: a CR LF
// pair, a lone CR and a Ctrl+Z byte each become one blank. LF alone stays.
void AppendOneLine(std::string& out, std::string_view text);

// Closes StoryFile when a file operation ends early; a write that did not
// reach CloseStoryFile leaves the destination as it was.
class StoryFileGuard {
 public:
  StoryFileGuard() = default;
  StoryFileGuard(const StoryFileGuard&) = delete;
  StoryFileGuard& operator=(const StoryFileGuard&) = delete;
  ~StoryFileGuard();
};

}  // namespace talevorn
