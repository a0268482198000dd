// Why options of the event on screen cannot be taken, against the engine's
// own offering rule.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "check/options_not_taken.h"
#include "engine/engine.h"
#include "model/story.h"

namespace talevorn::check {
namespace {

struct Numbers {
  std::int32_t true1 = 0, true2 = 0, true3 = 0, falseEvent = 0, target = 0;
};

void SetOption(int k, const std::string& caption, const Numbers& n) {
  EventTexts(5, k) = caption;
  EventNumbers(5, k, TrueEvent1) = n.true1;
  EventNumbers(5, k, TrueEvent2) = n.true2;
  EventNumbers(5, k, TrueEvent3) = n.true3;
  EventNumbers(5, k, FalseEvent) = n.falseEvent;
  EventNumbers(5, k, TargetEvent) = n.target;
}

class OptionsNotTakenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearStory();
    visited_ = {};
    visited_[0] = 1;
    for (std::int32_t e : {1, 5, 7, 40}) visited_[e] = 1;
  }
  void TearDown() override { ClearStory(); }
  VisitedFlags visited_{};
};

TEST_F(OptionsNotTakenTest, EachReasonIsTheOfferingRulesOwn) {
  SetOption(1, "Otwarta", {.true1 = 7, .target = 6});                               // offered, leads on
  SetOption(2, "Zamknięta", {.true1 = 12, .true2 = 40, .true3 = 13, .target = 6});  // needs 12 and 13
  SetOption(3, "Za późno", {.falseEvent = 7, .target = 6});                         // 7 has happened
  SetOption(4, "", {.target = 6});                                                  // no caption
  SetOption(5, "Ściana", {});                                                       // offered, no target
  SetOption(6, "Wszystko naraz", {.true1 = -3, .falseEvent = 5, .target = 10001});  // everything at once
  SetOption(8, "Jeszcze nie", {.falseEvent = 12, .target = 6});                     // 12 not yet: offered
  visited_[13] = 2;  // neither happened nor not, as a loaded state may leave it

  const std::vector<OptionNotTaken> options = OptionsNotTaken(5, visited_);
  std::vector<std::string> texts;
  for (const OptionNotTaken& option : options) {
    texts.push_back(std::to_string(option.option) + " " + ReasonsText(option));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"2 wymaga zdarzeń: 12, 13", "3 wykluczone przez: 7", "4 bez podpisu",
                                             "5 prowadzi donikąd",
                                             "6 wymaga zdarzeń: -3; wykluczone przez: 5; prowadzi donikąd"}));
  // Every option listed as not offered is one the engine does not offer, and the rest it does.
  for (const OptionNotTaken& option : options) {
    const bool offered = !option.noCaption && option.required.empty() && option.excludedBy == 0;
    EXPECT_EQ(engine::IsOffered(5, option.option, visited_), offered) << option.option;
  }
  for (int k : {1, 8}) EXPECT_TRUE(engine::IsOffered(5, k, visited_)) << k;
}

TEST_F(OptionsNotTakenTest, ASlotLeftEmptyIsNoOptionButANumberMakesOne) {
  EXPECT_TRUE(OptionsNotTaken(5, visited_).empty());
  SetOption(7, "", {.true2 = 1});
  const std::vector<OptionNotTaken> options = OptionsNotTaken(5, visited_);
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(options[0].option, 7);
  EXPECT_EQ(ReasonsText(options[0]), "bez podpisu; prowadzi donikąd");
}

TEST_F(OptionsNotTakenTest, FollowsTheHappenedEvents) {
  SetOption(1, "Drzwi", {.true1 = 12, .falseEvent = 40, .target = 6});
  EXPECT_EQ(ReasonsText(OptionsNotTaken(5, visited_).at(0)), "wymaga zdarzeń: 12; wykluczone przez: 40");
  visited_[12] = 1;
  visited_[40] = 0;
  EXPECT_TRUE(OptionsNotTaken(5, visited_).empty());
}

}  // namespace
}  // namespace talevorn::check
