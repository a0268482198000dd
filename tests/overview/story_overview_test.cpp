// The overview's entries over the story tables, and the find over them.

#include "overview/story_overview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/story.h"
#include "overview_fixture.h"
#include "row_name.h"
#include "windows_1250.h"

namespace talevorn {
namespace {

// The problems in the order the findings stand, so a comparison with a list checks their order
// too.
std::vector<check::Problem> ProblemsOf(const OverviewEntry& entry) {
  std::vector<check::Problem> problems;
  for (const check::Finding& finding : entry.findings) problems.push_back(finding.problem);
  return problems;
}

// Shown() holds indexes into Entries(), not event numbers: event 1 is at index 0, and the two
// drift further apart when empty events are skipped.
std::vector<std::int32_t> ShownEvents(const StoryOverview& overview) {
  std::vector<std::int32_t> events;
  for (const int index : overview.Shown()) events.push_back(overview.Entries()[index].event);
  return events;
}

TEST(StoryOverview, HasAnEntryPerUsedEventWithWhereItLeadsWhatLeadsThereAndTheCheckersFindings) {
  testing::LoadStory(testing::OverviewStory());
  StoryOverview overview;
  overview.Rebuild();
  ASSERT_EQ(overview.Entries().size(), 4u) << "events 1 to 4; event 5 is empty";

  const OverviewEntry& first = overview.Entries()[0];
  EXPECT_EQ(first.event, 1);
  EXPECT_EQ(first.text, "Brama zamku");
  EXPECT_EQ(first.captions[2], testing::Ansi("Idź do lasu"));
  EXPECT_EQ(first.targets, (std::vector<std::int32_t>{2, 5, 3}));
  EXPECT_EQ(first.incoming, 1) << "\"Wróć\" of event 2";
  EXPECT_EQ(ProblemsOf(first), (std::vector<check::Problem>{check::Problem::EmptyTarget, check::Problem::NeverOffered}));
  EXPECT_EQ(first.findings[0].option, 2);
  EXPECT_EQ(first.findings[1].option, 3);

  EXPECT_TRUE(overview.Entries()[1].findings.empty());
  EXPECT_EQ(ProblemsOf(overview.Entries()[2]), (std::vector<check::Problem>{check::Problem::Unreachable}));
  // Event 3 is among event 1's targets and so counts one incoming option, yet it is unreachable:
  // incoming counts options that lead there, not plays that arrive.
  EXPECT_EQ(overview.Entries()[2].incoming, 1);
  EXPECT_EQ(ProblemsOf(overview.Entries()[3]), (std::vector<check::Problem>{check::Problem::Unreachable}));
  EXPECT_EQ(overview.Entries()[3].incoming, 0);
  // Event 1 has two findings and counts once, along with events 3 and 4.
  EXPECT_EQ(overview.EntriesWithFindings(), 3);
  EXPECT_EQ(ShownEvents(overview), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST(StoryOverview, GivesEachEntryItsShortestPlayAndItsWordsAndTheStoryItsFigures) {
  testing::LoadStory(testing::OverviewStory());
  StoryOverview overview;
  overview.Rebuild();
  std::vector<int> lengths, words;
  for (const OverviewEntry& entry : overview.Entries()) {
    lengths.push_back(entry.pathLength);
    words.push_back(entry.words);
    EXPECT_FALSE(entry.undecided);
  }
  // The length counts events, the first included, so event 1 is at 1 and event 2 at 2; 0 stands
  // for no play.
  EXPECT_EQ(lengths, (std::vector<int>{1, 2, 0, 0})) << "events 3 and 4 no play reaches";
  // Each sum is the words of the text, then of each caption: 2 + 3 + 3 + 1 = 9 for event 1. With
  // 6, 1 and 2 for the others that makes the story's 18 below.
  EXPECT_EQ(words, (std::vector<int>{2 + 3 + 3 + 1, 5 + 1, 1, 2}));
  const check::StoryStats& stats = overview.Stats();
  EXPECT_EQ(stats.events, 4);
  EXPECT_EQ(stats.options, 4);
  EXPECT_EQ(stats.endings, 2);
  EXPECT_EQ(stats.words, 18);
  EXPECT_EQ(stats.shortest.ending, 0) << "neither ending can be reached";
}

// What "Zapisz" drops is no entry; the checker's word on it is the story's.
TEST(StoryOverview, AnEventThatZapiszDropsIsNoEntry) {
  testing::LoadStory(testing::OverviewStory());
  // A number alone, with no text or caption, past event 4, the last used one: the event gets no
  // entry, and the finding about it goes to the story's own list.
  EventNumbers(9, 2, TrueEvent1) = -4;
  StoryOverview overview;
  overview.Rebuild();
  EXPECT_EQ(overview.Entries().size(), 4u);
  ASSERT_EQ(overview.StoryFindings().size(), 1u);
  EXPECT_EQ(overview.StoryFindings()[0].problem, check::Problem::DroppedOnSave);
  EXPECT_EQ(overview.StoryFindings()[0].event, 9);
  // Below the last used event "Zapisz" keeps it, so it is an entry.
  EventTexts(12, 0) = "Dalej";
  overview.Rebuild();
  // Events 5 to 8 stay out, being empty, while 9 now has an event in use above it.
  EXPECT_EQ(ShownEvents(overview), (std::vector<std::int32_t>{1, 2, 3, 4, 9, 12}));
  EXPECT_TRUE(overview.StoryFindings().empty());
}

// Event 1 with no captions is an ending, which is no problem.
TEST(StoryOverview, AnEmptyStoryHasNoEntries) {
  ClearStory();
  StoryOverview overview;
  overview.Rebuild();
  EXPECT_TRUE(overview.Entries().empty());
  EXPECT_TRUE(overview.StoryFindings().empty());
}

TEST(StoryOverview, ALineBreakInATextShowsAsABlank) {
  ClearStory();
  EventTexts(7, 0) = "Pierwsza\r\ndruga";
  StoryOverview overview;
  overview.Rebuild();
  ASSERT_EQ(overview.Entries().size(), 1u);
  // The two bytes of the break become two blanks, so the text keeps its length.
  EXPECT_EQ(overview.Entries()[0].text, "Pierwsza  druga");
}

struct FindCase {
  const char* name;
  const char* typed;  // UTF-8
  std::vector<std::int32_t> shown;
  friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
};

class Finding : public ::testing::TestWithParam<FindCase> {};

TEST_P(Finding, KeepsTheEventsHoldingEveryWord) {
  testing::LoadStory(testing::OverviewStory());
  StoryOverview overview;
  overview.Rebuild();
  // The find takes the story's code page, so what is typed is turned from UTF-8 first.
  overview.Find(testing::Ansi(GetParam().typed));
  EXPECT_EQ(ShownEvents(overview), GetParam().shown);
  // A rebuild keeps the find.
  overview.Rebuild();
  EXPECT_EQ(ShownEvents(overview), GetParam().shown);
}

// Two blanks hold no word, so no event can fail the find and all of them show. The words of a find
// may stand in different fields, as "brama" in the text and "uciekaj" in a caption, but they must
// all be in the same event.
INSTANTIATE_TEST_SUITE_P(
    Words, Finding,
    ::testing::Values(FindCase{"NothingTypedShowsAll", "  ", {1, 2, 3, 4}},
                      FindCase{"CaseAndDiacriticsIgnored", "ZOLW", {2}},
                      FindCase{"PolishLettersTypedFindThemselves", "żółw", {2}},
                      FindCase{"ACaptionCounts", "wroc", {2}},
                      FindCase{"EveryWordMustBeThere", "idz lasu", {1}},
                      FindCase{"OneWordMissingShowsNone", "idz wieza", {}},
                      FindCase{"APartOfAWordFinds", "ama", {1}},
                      FindCase{"WordsMayComeFromTextAndCaption", "brama uciekaj", {1}}),
    testing::RowName());

}  // namespace
}  // namespace talevorn
