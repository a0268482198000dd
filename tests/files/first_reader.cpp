// Reads the story files named after OUT one after another, in a process of
// its own, so that the first read is the process's first, as the first
// "Otwórz" after start-up is, whatever other tests did before; then writes
// the story last read to OUT with the writer of its kind (".gra" a game's,
// any other a project's).

#include <cstdio>
#include <string>

#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: first_reader OUT FILE...\n", stderr);
    return 2;
  }
  using namespace talevorn;
  bool game = false;
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    game = path.ends_with(".gra");
    if (game) {
      ReadGameFile(path);
    } else {
      ReadProjectFile(path);
    }
  }
  const bool stateSaving = StateSavingFlag == kStateSavingOn;
  if (game) {
    WriteGameFile(argv[1], GameTitle, GameAuthor, stateSaving);
  } else {
    WriteProjectFile(argv[1], GameTitle, GameAuthor, stateSaving);
  }
  return 0;
}
