#include "cli/publish_page.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "cli/deflate.h"
#include "cli/first_screen.h"
#include "cli/named_file_error.h"
#include "cli/page_text.h"
#include "cli/text_encoding.h"
#include "cli/web_page.h"
#include "engine/engine.h"
#include "files/game_file.h"
#include "files/named_file.h"
#include "files/path.h"
#include "files/posix_file.h"
#include "files/size_limit.h"
#include "files/story_file.h"
#include "files/story_format.h"
#include "model/story.h"

namespace talevorn::cli {
namespace {

// The page goes out piece by piece, so that only the game file's bytes and
// slices of their base64 are ever in memory beside the story.
void Put(FileBeingSaved& page, std::string_view bytes) { page.Write(bytes.data(), bytes.size()); }

// Base64 of the bytes in their pieces, as one text, in slices.
void PutBase64(FileBeingSaved& page, const WrittenBytes& pieces) {
  constexpr std::size_t kSlice = 3 * (std::size_t{1} << 16);
  std::string carry;  // fewer than three bytes left over from the pieces before
  for (std::string_view piece : pieces) {
    if (!carry.empty()) {
      const std::size_t taken = std::min(3 - carry.size(), piece.size());
      carry.append(piece.substr(0, taken));
      piece.remove_prefix(taken);
      if (carry.size() < 3) continue;
      Put(page, Base64(carry));
      carry.clear();
    }
    while (piece.size() >= 3) {
      const std::size_t n = std::min(kSlice, piece.size() / 3 * 3);
      Put(page, Base64(piece.substr(0, n)));
      piece.remove_prefix(n);
    }
    carry.assign(piece);
  }
  Put(page, Base64(carry));
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The story's title; without one the player's caption; without that the
// program's name, since a page's title may not be empty.
std::string PageTitle() {
  const ReplacingRecoder toUtf8(kStoryCodeset, kUtf8);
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
  const std::string title = PageTitle();
  const std::string gameId = Base64(PageGameId(pagePath));
  // Shown while the browser still reads the game; without it the script
  // shows the first event once it has.
  const FirstScreenMarkup firstScreen = FirstScreen().value_or(FirstScreenMarkup{});
  const std::uint64_t fixed = kWebPage.beforeTitle.size() + title.size() + kWebPage.beforeEventText.size() +
                              firstScreen.eventText.size() + kWebPage.beforeOptions.size() +
                              firstScreen.options.size() + kWebPage.beforeGameId.size() + gameId.size() +
                              kWebPage.beforeGameData.size() + kWebPage.afterGameData.size();
  OnFile(pagePath, [&] {
    // A game file whose base64 would take the page past the size limit is
    // refused as soon as its bytes pass this many, before the page is begun.
    const std::uint64_t gameLimit = fixed < kMaxStoryFileBytes ? (kMaxStoryFileBytes - fixed) / 4 * 3 : 0;
    WrittenBytes game;
    WriteGameFileInMemory(game, gameLimit, GameTitle, GameAuthor, StateSavingFlag == kStateSavingOn);
    FileBeingSaved page;
    page.Begin(pagePath);
    Put(page, kWebPage.beforeTitle);
    Put(page, title);
    Put(page, kWebPage.beforeEventText);
    Put(page, firstScreen.eventText);
    Put(page, kWebPage.beforeOptions);
    Put(page, firstScreen.options);
    Put(page, kWebPage.beforeGameId);
    Put(page, gameId);
    Put(page, kWebPage.beforeGameData);
    PutBase64(page, {RawDeflate(game)});
    Put(page, kWebPage.afterGameData);
    page.Finish();
  });
}

}  // namespace talevorn::cli
