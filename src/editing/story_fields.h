#pragma once

#include <string>

namespace talevorn {

// The title, author and "Zapis stanu gry" as the author set them.
struct StoryFields {
  std::string title, author;
  bool stateSaving = false;
  bool operator==(const StoryFields&) const = default;
};

}  // namespace talevorn
