/*
 * Finds story formats in one table and saves through the chosen entry's writer. Filter text and
 * filter index both follow the table's order, so they stay matched.
 */
#include "files/story_format.h"

#include "model/story.h"

namespace talevorn {

std::string StoryFilter() {
  std::string filter;
  for (const StoryFormat* format : kStoryFormats) {
    if (!filter.empty()) filter += '|';
    filter += std::string(format->name) + '|' + format->pattern;
  }
  return filter;
}

const StoryFormat& FormatOfFilterIndex(int filterIndex) {
  // With two formats, 2 picks kStoryFormats[1]; 0 and 3 fall through to the game.
  if (filterIndex >= 1 && filterIndex <= static_cast<int>(kStoryFormats.size())) {
    return *kStoryFormats[static_cast<std::size_t>(filterIndex - 1)];
  }
  return kGameFormat;
}

const StoryFormat* FormatOfOption(std::string_view option) {
  for (const StoryFormat* format : kStoryFormats) {
    if (option == format->option) return format;
  }
  return nullptr;
}

void SaveStory(const StoryFormat& format, const std::string& path, const std::string& title,
               const std::string& author, bool stateSaving) {
  // Set before the writer runs, since WriteProjectFile loops up to EventCount.
  EventCount = LastUsedEvent();
  format.write(path, title, author, stateSaving);
}

}  // namespace talevorn
