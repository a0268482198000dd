/*
 * Pads some inputs at the front so that their middle byte falls on a read border.
 */
#include "read_border.h"

#include "files/story_file.h"

namespace talevorn::fuzz {

std::string AcrossReadBorder(std::string_view input, char filler) {
  const std::size_t border = input.size() % 8 == 7   ? kReadPieceBytes
                             : input.size() % 8 == 6 ? 2 * kReadPieceBytes
                                                     : 0;
  const std::size_t half = input.size() / 2;
  // Covers border 0 and keeps the unsigned border - half from wrapping round.
  if (border <= half) return std::string(input);
  return std::string(border - half, filler) + std::string(input);
}

}  // namespace talevorn::fuzz
