#pragma once

// Finding words as a person expects: case and diacritics do not matter, so
// "zolw" finds "Żółw". Texts are Windows-1250; folding keeps one byte for one
// byte, so a place found in the folded text is the same place in the text.

#include <string>
#include <string_view>
#include <vector>

namespace talevorn {

// Lower case, the letter without its diacritic (ą -> a, ł -> l, ß -> s).
std::string FoldedForFind(std::string_view ansi);
void FoldForFind(std::string& ansi);
// The folded words of what the user typed; blanks separate them.
std::vector<std::string> WordsToFind(std::string_view ansi);

struct Stretch {
  int start;
  int length;
};
// Every place of every word in the folded text, in order; overlapping ones merged.
std::vector<Stretch> PlacesOf(const std::vector<std::string>& words, std::string_view folded);

}  // namespace talevorn
