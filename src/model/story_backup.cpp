/*
 * Saves the story on construction and restores it on destruction unless kept; the backup tables
 * are shared, so only one backup may live at a time.
 */
#include "model/story_backup.h"

#include "model/story.h"

namespace talevorn {

StoryBackup::StoryBackup()
    : eventCount_(EventCount), gameTitle_(GameTitle), gameAuthor_(GameAuthor), stateSavingFlag_(StateSavingFlag) {
  StashStory();
}

StoryBackup::~StoryBackup() {
  if (kept_) return;
  RestoreStory();
  EventCount = eventCount_;
  GameTitle = std::move(gameTitle_);
  GameAuthor = std::move(gameAuthor_);
  StateSavingFlag = std::move(stateSavingFlag_);
}

}  // namespace talevorn
