// Prints the game file's shifted form of its one argument, so the end-to-end
// test can spell out a game file byte for byte.

#include <iostream>

#include "files/game_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: shift_text TEXT\n";
    return 2;
  }
  std::cout << talevorn::ShiftText(argv[1]);
  return 0;
}
