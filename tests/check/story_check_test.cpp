// What the checker says of events that "Zapisz" drops or keeps.

#include "check/story_check.h"

#include <gtest/gtest.h>

#include "check/finding_text.h"
#include "model/story.h"
#include "story_builder.h"

namespace talevorn {
namespace {

std::vector<check::Problem> ProblemsAt(const std::vector<check::Finding>& findings, std::int32_t e) {
  std::vector<check::Problem> problems;
  for (const check::Finding& f : findings) {
    if (f.event == e) problems.push_back(f.problem);
  }
  return problems;
}

TEST(StoryCheck, SaysThatZapiszDropsAnEventOfNegativeNumbersBeyondTheLastUsedOne) {
  testing::LoadStory({.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Koniec", {}}}});
  EventNumbers(7, 1, FalseEvent) = -5;
  const std::vector<check::Finding> findings = check::CheckStory();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].problem, check::Problem::DroppedOnSave);
  EXPECT_EQ(findings[0].event, 7);
  EXPECT_EQ(check::FindingText(findings[0]),
            "ma tylko liczby ujemne, a leży za ostatnim użytym zdarzeniem 2, więc „Zapisz” go nie zapisze");
}

// Below the last used event "Zapisz" keeps it: it is checked as any other
// (no play reaches it, so nothing is said of its option's offering).
TEST(StoryCheck, ChecksAnEventOfNegativeNumbersThatZapiszKeeps) {
  testing::LoadStory({.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 3}}}, {3, "Koniec", {}}}});
  EventNumbers(2, 1, TargetEvent) = -1;
  const std::vector<check::Finding> findings = check::CheckStory();
  EXPECT_EQ(ProblemsAt(findings, 2),
            (std::vector<check::Problem>{check::Problem::Unreachable, check::Problem::NumberOutOfRange}));
}

}  // namespace
}  // namespace talevorn
