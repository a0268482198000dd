#pragma once

// The small story the overview's tests look at.
//
//   1 "Brama zamku": 1 "Wejdź do środka" -> 2, 2 "Idź do lasu" -> 5 (an empty
//     event), 3 "Uciekaj" excludes event 1, so it is never offered, -> 3
//   2 "Dziedziniec. Żółw śpi przy studni.": 1 "Wróć" -> 1
//   3 "Wieża": reached by nothing that can be offered
//   4 "Zapomniana komnata": reached by nothing

#include "story_builder.h"

namespace talevorn::testing {

inline StorySpec OverviewStory() {
  return {.events = {{1,
                      "Brama zamku",
                      {{"Wejdź do środka", 0, 0, 0, 0, 2},
                       {"Idź do lasu", 0, 0, 0, 0, 5},
                       {"Uciekaj", 0, 0, 0, 1, 3}}},
                     {2, "Dziedziniec. Żółw śpi przy studni.", {{"Wróć", 0, 0, 0, 0, 1}}},
                     {3, "Wieża", {}},
                     {4, "Zapomniana komnata", {}}},
          .title = "Zamek",
          .author = "Tester"};
}

}  // namespace talevorn::testing
