/*
 * Works on the case of Windows-1250 words one byte at a time through ToSmall and ToCapital; an
 * empty word passes through unchanged and does not count as capitalized.
 */
#include "spelling/letter_case.h"

#include "files/word_split.h"

namespace talevorn::spelling {

bool IsCapitalized(std::string_view word) {
  // "żółw" fails here, "ŻÓŁW" only in the loop below.
  if (word.empty() || !IsLetter(word[0]) || ToSmall(word[0]) == static_cast<unsigned char>(word[0])) return false;
  for (std::size_t i = 1; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (ToSmall(c) != c) return false;
  }
  return true;
}

std::string WithSmallFirstLetter(std::string_view word) {
  std::string out(word);
  if (!out.empty()) out[0] = static_cast<char>(ToSmall(out[0]));
  return out;
}

std::string WithCapitalFirstLetter(std::string_view word) {
  std::string out(word);
  if (!out.empty()) out[0] = static_cast<char>(ToCapital(out[0]));
  return out;
}

}  // namespace talevorn::spelling
