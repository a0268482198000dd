#include "files/game_file.h"

#include <algorithm>

#include "files/event_count.h"
#include "files/heap_prefault.h"
#include "files/path.h"
#include "files/story_file.h"
#include "model/story.h"

namespace talevorn {
namespace {

// With 13, only NUL would become CR once shifted, and only CR would become
// Ctrl+Z. No amount avoids both for every byte other than CR and Ctrl+Z
// (which the line writer already replaces): that would need both 0x0D - d
// and 0x1A - d to be CR or Ctrl+Z, which holds for d = 0 alone.
constexpr unsigned char kShift = 13;

// The loops go through a plain pointer: a store through a char reference into
// the string would make the compiler reload the string's size every byte.
void ShiftInPlace(std::string& text) {
  char* bytes = text.data();
  for (std::size_t i = 0, n = text.size(); i < n; ++i) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) + kShift);
  }
}

void UnshiftInto(std::string& plain, std::string_view shifted) {
  plain.resize(shifted.size());
  char* bytes = plain.data();
  for (std::size_t i = 0, n = shifted.size(); i < n; ++i) {
    bytes[i] = static_cast<char>(static_cast<unsigned char>(shifted[i]) - kShift);
  }
}

// The text as one shifted line, straight from the text where every byte
// can go as it is. Otherwise CR and Ctrl+Z become blanks as in every text
// line, and NUL, whose shifted form is CR, becomes a blank as well.
void WriteShiftedLine(std::string_view text) {
  if (WriteShiftedTextLine(text, kShift)) return;
  [[maybe_unused]] const bool written = WriteShiftedTextLine(GameFileText(text), kShift);
}

}  // namespace

std::string GameFileText(std::string_view text) {
  std::string line;
  AppendOneLine(line, text);
  std::replace(line.begin(), line.end(), '\0', ' ');
  return line;
}

std::string ShiftText(std::string_view text) {
  std::string shifted(text);
  ShiftInPlace(shifted);
  return shifted;
}

std::string UnshiftText(std::string_view text) {
  std::string plain;
  UnshiftInto(plain, text);
  return plain;
}

std::string GameIdOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  constexpr std::size_t kExtension = 4;  // ".gra"
  return name.size() <= kExtension ? std::string() : std::string(name.substr(0, name.size() - kExtension));
}

namespace {

// Everything but the file's opening and closing.
void WriteGameLines(const std::string& title, const std::string& author, bool stateSaving) {
  WriteTextLine(".");
  WriteNumberLine(EventCount);
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    for (int s = 0; s < kSlots; ++s) WriteShiftedLine(EventTexts(e, s));
  }
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    for (int o = 1; o <= kOptions; ++o) {
      WriteNumberLines(&EventNumbers(e, o, 1), kFields);
    }
  }
  WriteShiftedLine(title);
  WriteShiftedLine(author);
  WriteTextLine(stateSaving ? kStateSavingOn : kStateSavingOff);
}

}  // namespace

void WriteGameFile(const std::string& path, const std::string& title, const std::string& author,
                   bool stateSaving) {
  StoryFileGuard guard;
  CreateForWriting(path);
  WriteGameLines(title, author, stateSaving);
  CloseStoryFile();
}

void WriteGameFileInMemory(WrittenBytes& into, std::uint64_t limit, const std::string& title,
                           const std::string& author, bool stateSaving) {
  StoryFileGuard guard;
  CreateInMemory(into, limit);
  WriteGameLines(title, author, stateSaving);
  CloseStoryFile();
}

void ReadGameFile(const std::string& path) {
  StoryFileGuard guard;
  OpenForReading(path);
  GameId = GameIdOf(path);
  ReadTextLine();  // line 1 may hold anything
  ReadEventCount();
  const TextHeap heap(StoryFileBytes(), EventCount, kSlots, kOptions * kFields);
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    for (int s = 0; s < kSlots; ++s) ReadShiftedTextLineInto(EventTexts(e, s), kShift);
  }
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    for (int o = 1; o <= kOptions; ++o) {
      ReadNumberLinesInto(&EventNumbers(e, o, 1), kFields);
    }
  }
  ReadShiftedTextLineInto(GameTitle, kShift);
  ReadShiftedTextLineInto(GameAuthor, kShift);
  ReadTextLineInto(StateSavingFlag);
  CloseStoryFile();
}

}  // namespace talevorn
