/*
 * Saves and loads a whole story, line by line, through the one shared StoryFile. Both functions
 * walk the events, options and closing lines in the same order, so a change to one needs the same
 * change in the other. If a step throws, the guard discards what is open; a save is finished only
 * by CloseStoryFile.
 */
#include "files/project_file.h"

#include "files/event_count.h"
#include "files/heap_prefault.h"
#include "files/story_file.h"
#include "model/story.h"

namespace talevorn {

void WriteProjectFile(const std::string& path, const std::string& title, const std::string& author,
                      bool stateSaving) {
  StoryFileGuard guard;
  CreateForWriting(path);
  WriteNumberLine(EventCount);
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    WriteTextLine(EventTexts(e, 0));
    for (int o = 1; o <= kOptions; ++o) {
      WriteTextLine(EventTexts(e, o));
      // Fields 1 to kFields must lie side by side in memory, because one pointer serves the whole
      // run.
      WriteNumberLines(&EventNumbers(e, o, 1), kFields);
    }
  }
  WriteTextLine(title);
  WriteTextLine(author);
  WriteTextLine(stateSaving ? kStateSavingOn : kStateSavingOff);
  CloseStoryFile();
}

void ReadProjectFile(const std::string& path) {
  StoryFileGuard guard;
  OpenForReading(path);
  ReadEventCount();
  // Needs the file open and EventCount already read, as both set its size.
  const TextHeap heap(StoryFileBytes(), EventCount, kSlots, kOptions * kFields);
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    ReadTextLineInto(EventTexts(e, 0));
    for (int o = 1; o <= kOptions; ++o) {
      ReadTextLineInto(EventTexts(e, o));
      ReadNumberLinesInto(&EventNumbers(e, o, 1), kFields);
    }
  }
  ReadTextLineInto(GameTitle);
  ReadTextLineInto(GameAuthor);
  ReadTextLineInto(StateSavingFlag);
  CloseStoryFile();
}

}  // namespace talevorn
