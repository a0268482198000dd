// Reads the number lines of the file named on the command line, in a process
// of its own, and prints each on a line of its own; "invalid" for a line
// that fails. What lies in memory beyond the piece the reader holds is
// therefore blank, whatever other tests did before: the reader's buffer is
// fresh, and a line of blanks written through the writer fills it first.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/file_error.h"
#include "files/story_file.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: border_reader FILE SCRATCH COUNT\n", stderr);
    return 2;
  }
  using namespace talevorn;
  CreateForWriting(argv[2]);
  WriteTextLine(std::string(2 * kReadPieceBytes, ' '));
  CloseStoryFile();
  OpenForReading(argv[1]);
  for (int i = std::atoi(argv[3]); i > 0; --i) {
    try {
      std::printf("%d\n", ReadNumberLine());
    } catch (const FileError&) {
      std::puts("invalid");
      return 0;
    }
  }
  CloseStoryFile();
  return 0;
}
