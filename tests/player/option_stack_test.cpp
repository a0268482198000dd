#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "player/option_stack.h"

namespace talevorn::player {
namespace {

struct StackingCase {
  const char* name;
  std::vector<int> offered;  // option slots
  std::array<int, 9> top;    // index 1..8
};

const StackingCase kStackingCases[] = {
    {"options 2, 5 and 7", {2, 5, 7}, {0, 168, 168, 208, 208, 208, 248, 248, 288}},
    {"all eight", {1, 2, 3, 4, 5, 6, 7, 8}, {0, 168, 208, 248, 288, 328, 368, 408, 448}},
    {"only option 1", {1}, {0, 168, 208, 208, 208, 208, 208, 208, 208}},
    {"only option 8", {8}, {0, 168, 168, 168, 168, 168, 168, 168, 168}},
    {"none", {}, {0, 168, 168, 168, 168, 168, 168, 168, 168}},
};

engine::Offered OfferedOf(const std::vector<int>& slots) {
  engine::Offered offered{};
  for (int k : slots) offered[k] = true;
  return offered;
}

TEST(OptionStack, OfferedOptionsStackWithoutGapsInSlotOrder) {
  for (const StackingCase& c : kStackingCases) {
    SCOPED_TRACE(c.name);
    const std::array<int, kOptions + 1> top = OptionTops(OfferedOf(c.offered));
    for (int k = 1; k <= kOptions; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(top[k], c.top[k]);
    }
  }
}

TEST(OptionStack, AllEightOfferedEndAboveTheCommandRow) {
  const std::array<int, kOptions + 1> top = OptionTops(OfferedOf({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(top[8] + 25, 473);
  EXPECT_LT(top[8] + 25, 496);
}

}  // namespace
}  // namespace talevorn::player
