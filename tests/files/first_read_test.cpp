// The first read of a story in a process, which readies the heap for its
// texts, and the reads after it: each gives back the story of its file,
// whatever the texts take of what was readied (all of it and more, or
// nothing).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "child_process.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"
#include "scratch_folder.h"
#include "story_builder.h"

namespace talevorn {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

// Letters only, different for each event and slot, so that both writers
// carry every byte as it is.
std::string Text(std::int32_t e, int slot, std::size_t length) {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) {
    text[i] = static_cast<char>('a' + (static_cast<std::size_t>(e) * 7 + static_cast<std::size_t>(slot) * 3 + i) % 26);
  }
  return text;
}

struct Story {
  std::int32_t events;
  std::size_t (*length)(std::int32_t e, int slot);  // each text's
  std::int32_t firstNumber;                         // the numbers count on from it
};

// The story written to path with the writer of its kind, from a reset model.
void Write(const Story& story, const std::string& path) {
  testing::ResetStory();
  for (std::int32_t e = 1; e <= story.events; ++e) {
    for (int s = 0; s < kSlots; ++s) EventTexts(e, s) = Text(e, s, story.length(e, s));
    for (int o = 1; o <= kOptions; ++o) {
      for (int k = 1; k <= kFields; ++k) EventNumbers(e, o, k) = story.firstNumber + (e * 31 + o * 7 + k) % 10001;
    }
  }
  EventCount = story.events;
  if (path.ends_with(".gra")) {
    WriteGameFile(path, "Tytu\xb3", "Autor", true);
  } else {
    WriteProjectFile(path, "Tytu\xb3", "Autor", false);
  }
}

// What first_reader wrote back of the files, read in that order in a fresh
// process, beside the bytes of the last of them.
void ExpectTheLastReadBack(const ScratchFolder& folder, const std::vector<std::string>& files) {
  std::vector<std::string> argv = {FIRST_READER, folder / "out"};
  argv.insert(argv.end(), files.begin(), files.end());
  EXPECT_EQ(testing::OutputOfProgram(argv), "");
  EXPECT_TRUE(ReadBytes(folder / "out") == ReadBytes(files.back())) << files.back() << " read back otherwise";
}

// Every event with a text of about 200 bytes and eight captions of 16 to 55:
// more than the heap is readied for, as a full story takes.
std::size_t FullStoryLength(std::int32_t e, int slot) {
  return static_cast<std::size_t>(slot == 0 ? 150 + e % 97 : 16 + (e + slot) % 40);
}
const Story kFullStory{kEventsStored, FullStoryLength, -20};

TEST(FirstRead, AFullStoryReadsBackWhole) {
  ScratchFolder folder;
  for (const char* name : {"full.prj", "full.gra"}) {
    SCOPED_TRACE(name);
    Write(kFullStory, folder / name);
    ExpectTheLastReadBack(folder, {folder / name});
  }
}

// The heap is readied for the first story only; the second takes the texts'
// buffers the first left, and more.
TEST(FirstRead, TheStoryReadAfterAnotherReadsBackWhole) {
  ScratchFolder folder;
  Write(kFullStory, folder / "first.prj");
  Write({300, [](std::int32_t e, int slot) -> std::size_t { return 400 + static_cast<std::size_t>(e + slot); }, 5},
        folder / "second.gra");
  ExpectTheLastReadBack(folder, {folder / "first.prj", folder / "second.gra"});
}

// A text larger than all the heap is readied for, one over many pieces of
// the file, and a file of numbers alone, for which it is readied all the
// same.
TEST(FirstRead, TextsBeyondTheReadiedHeapOrNoneReadBackWhole) {
  ScratchFolder folder;
  const std::vector<std::pair<const char*, Story>> stories = {
      {"huge.prj", {2, [](std::int32_t e, int slot) -> std::size_t { return e == 1 && slot == 0 ? 17u << 20 : 20; }, 0}},
      {"huge.gra", {2, [](std::int32_t e, int slot) -> std::size_t { return e == 2 && slot == 8 ? 3u << 20 : 20; }, 0}},
      {"numbers.prj", {kEventsStored, [](std::int32_t, int) -> std::size_t { return 0; }, -2000000000}},
      {"numbers.gra", {kEventsStored, [](std::int32_t, int) -> std::size_t { return 0; }, -2000000000}},
  };
  for (const auto& [name, story] : stories) {
    SCOPED_TRACE(name);
    Write(story, folder / name);
    ExpectTheLastReadBack(folder, {folder / name});
  }
}

}  // namespace
}  // namespace talevorn
