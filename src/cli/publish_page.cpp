#include "cli/publish_page.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "cli/deflate.h"
#include "cli/named_file_error.h"
#include "cli/page_text.h"
#include "cli/text_encoding.h"
#include "cli/web_page.h"
#include "engine/engine.h"
#include "files/named_file.h"
#include "files/path.h"
#include "files/posix_file.h"
#include "files/story_file.h"
#include "files/story_format.h"
#include "model/story.h"

namespace talevorn::cli {
namespace {

// A private folder under the system's temporary folder, removed with its
// content however the publishing ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talevorn-page-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("Nie można utworzyć folderu tymczasowego " + pattern);
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The story in the tables as the game-file writer writes it.
std::string GameFileBytes() {
  const ScratchFolder scratch;
  const std::string path = scratch.File("story.gra");
  kGameFormat.write(path, GameTitle, GameAuthor, StateSavingFlag == kStateSavingOn);
  FileForReading file;
  file.Open(path);
  std::string bytes;
  std::string piece(kReadPieceBytes, '\0');
  while (const std::size_t n = file.Read(piece.data(), piece.size())) bytes.append(piece, 0, n);
  return bytes;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The story's title; without one the player's caption; without that the
// program's name, since a page's title may not be empty.
std::string PageTitle() {
  const Recoder toUtf8(kStoryCodeset, kUtf8);
  for (const std::string& title : {HtmlText(toUtf8(GameTitle)),
                                   HtmlText(toUtf8(engine::PlayerCaption(GameTitle, GameAuthor)))}) {
    if (!IsBlank(title)) return title;
  }
  return "Talevorn";
}

// The page's game identity: its file name without the folder and without
// the extension (the last "." and what follows it).
std::string PageGameId(const std::string& pagePath) {
  const std::string_view name = FileNameOf(pagePath);
  return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace

void PublishPage(const std::string& storyPath, const std::string& pagePath) {
  ClearStory();
  const StoryFormat& format = FormatOfNamedFile(storyPath);
  OnFile(storyPath, [&] { format.read(storyPath); });
  if (!format.plays) EventCount = LastUsedEvent();
  std::string page;
  page.append(kWebPage.beforeTitle)
      .append(PageTitle())
      .append(kWebPage.beforeGameId)
      .append(Base64(PageGameId(pagePath)))
      .append(kWebPage.beforeGameData)
      .append(Base64(RawDeflate(GameFileBytes())))
      .append(kWebPage.afterGameData);
  OnFile(pagePath, [&] {
    FileBeingSaved file;
    file.Begin(pagePath);
    file.Write(page.data(), page.size());
    file.Finish();
  });
}

}  // namespace talevorn::cli
