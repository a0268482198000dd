// The story's figures over a small story whose words and ways are counted by hand.

#include "check/story_stats.h"

#include <gtest/gtest.h>

#include "check/reachability.h"
#include "check/stats_text.h"
#include "model/story.h"
#include "story_builder.h"

namespace talevorn {
namespace {

// 1 "Las jest ciemny." -> 2 "Idź w lewo" (3 words), 3 "W prawo" (2 words)
// 2 "Koniec w 3D." an ending: "3D" is no word
// 3 "Most." -> 4 "Przejdź", and "Wróć" -> 1
// 4 "Po drugiej stronie czeka skarb." an ending
// 5 "Nikt tu nie dojdzie." an ending no play reaches
testing::StorySpec CountedStory() {
  return {.events = {{1, "Las jest ciemny.", {{"Idź w lewo", 0, 0, 0, 0, 2}, {"W prawo", 0, 0, 0, 0, 3}}},
                     {2, "Koniec w 3D.", {}},
                     {3, "Most.", {{"Przejdź", 0, 0, 0, 0, 4}, {"Wróć", 0, 0, 0, 0, 1}}},
                     {4, "Po drugiej stronie czeka skarb.", {}},
                     {5, "Nikt tu nie dojdzie.", {}}}};
}

check::StoryStats Count() {
  const check::Reachability fast = check::ExploreStory();
  const check::PlaySearch search(fast);
  return check::CountStory(fast, search);
}

TEST(StoryStats, CountsEventsOptionsEndingsAndWords) {
  testing::LoadStory(CountedStory());
  const check::StoryStats stats = Count();
  EXPECT_EQ(stats.events, 5);
  EXPECT_EQ(stats.options, 4);
  EXPECT_EQ(stats.endings, 3);
  EXPECT_EQ(stats.eventWords[1], 3 + 3 + 2);
  EXPECT_EQ(stats.eventWords[2], 2);
  EXPECT_EQ(stats.words, 8 + 2 + 3 + 5 + 4);
  EXPECT_DOUBLE_EQ(stats.ReadingMinutes(), 22.0 / 200);
}

TEST(StoryStats, MeasuresTheWaysToTheNearestAndTheFarthestEnding) {
  testing::LoadStory(CountedStory());
  const check::StoryStats stats = Count();
  // 1 -> 2: the text of 1, "Idź w lewo", the text of 2.
  EXPECT_EQ(stats.shortest.ending, 2);
  EXPECT_EQ(stats.shortest.events, 2);
  EXPECT_EQ(stats.shortest.words, 3 + 3 + 2);
  // 1 -> 3 -> 4: the texts of 1, 3 and 4, "W prawo" and "Przejdź".
  EXPECT_EQ(stats.longest.ending, 4);
  EXPECT_EQ(stats.longest.events, 3);
  EXPECT_EQ(stats.longest.words, 3 + 2 + 1 + 1 + 5);
  EXPECT_EQ(stats.undecidedEndings, 0);
  const auto lines = check::StatsLines(stats);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[4], (std::pair<std::string, std::string>{"Czas czytania", "0,1 min"}));
  EXPECT_EQ(lines[5].second, "2 zdarzenia, 8 słów (do zdarzenia 2)");
  EXPECT_EQ(lines[6].second, "3 zdarzenia, 12 słów (do zdarzenia 4)");
  EXPECT_EQ(check::StatsSummary(stats), "Opcji: 4, zakończeń: 3, słów: 22, czytanie: 0,1 min, do zakończenia: 2–3 zdarzeń");
}

TEST(StoryStats, AStoryWithoutAReachableEndingSaysSo) {
  testing::LoadStory({.events = {{1, "Koło", {{"Jeszcze raz", 0, 0, 0, 0, 1}}}}});
  const check::StoryStats stats = Count();
  EXPECT_EQ(stats.endings, 0);
  EXPECT_EQ(stats.shortest.ending, 0);
  EXPECT_EQ(check::StatsLines(stats)[5].second, "żadne zakończenie nie jest osiągalne");
}

}  // namespace
}  // namespace talevorn
