/*
 * Checks the stacking arithmetic of OptionTops by itself, from a plain set of offered flags, with
 * neither story tables nor a window. OfferedOf turns a row's slot list into those flags, and the
 * resulting tops are compared slot by slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "player/option_stack.h"
#include "row_name.h"

namespace talevorn::player {
namespace {

struct StackingCase {
  const char* name;
  std::vector<int> offered;  // option slots
  std::array<int, 9> top;    // index 1..8
  friend void PrintTo(const StackingCase& c, std::ostream* os) { *os << c.name; }
};

engine::Offered OfferedOf(const std::vector<int>& slots) {
  // The braces set every flag to false, so just the listed slots become true. Slots count from 1,
  // which leaves index 0 false.
  engine::Offered offered{};
  for (int k : slots) offered[k] = true;
  return offered;
}

class OfferedOptions : public ::testing::TestWithParam<StackingCase> {};

TEST_P(OfferedOptions, StackWithoutGapsInSlotOrder) {
  const std::array<int, kOptions + 1> top = OptionTops(OfferedOf(GetParam().offered));
  // Index 0 belongs to no option and is not compared.
  for (int k = 1; k <= kOptions; ++k) EXPECT_EQ(top[k], GetParam().top[k]) << "option " << k;
}

// Slots not offered are checked as well: they carry the place that is free at that point. With
// option 1 alone, it takes 168 and the seven slots after it all show 208; with option 8 alone
// nothing above it uses a place, so all eight show 168.
INSTANTIATE_TEST_SUITE_P(
    OptionStack, OfferedOptions,
    ::testing::Values(StackingCase{"Options2_5And7", {2, 5, 7}, {0, 168, 168, 208, 208, 208, 248, 248, 288}},
                      StackingCase{"AllEight", {1, 2, 3, 4, 5, 6, 7, 8}, {0, 168, 208, 248, 288, 328, 368, 408, 448}},
                      StackingCase{"OnlyOption1", {1}, {0, 168, 208, 208, 208, 208, 208, 208, 208}},
                      StackingCase{"OnlyOption8", {8}, {0, 168, 168, 168, 168, 168, 168, 168, 168}},
                      StackingCase{"None", {}, {0, 168, 168, 168, 168, 168, 168, 168, 168}}),
    testing::RowName());

TEST(OptionStack, AllEightOfferedEndAboveTheCommandRow) {
  const std::array<int, kOptions + 1> top = OptionTops(OfferedOf({1, 2, 3, 4, 5, 6, 7, 8}));
  // The last top plus the button height of 25 must stay below 496, where the command row begins.
  EXPECT_EQ(top[8] + 25, 473);
  EXPECT_LT(top[8] + 25, 496);
}

}  // namespace
}  // namespace talevorn::player
