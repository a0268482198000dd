// Find and replace across the story in the editing layer alone: how a find
// matches, and a replace as one step over random stories and random pairs.

#include <random>
#include <string>
#include <vector>

#include "editing/story_replace.h"
#include "editing_fixture.h"
#include "model/story.h"
#include "row_name.h"

namespace talevorn::testing {
namespace {

struct MatchCase {
  const char* name;
  const char* text;  // Windows-1250
  const char* find;
  MatchRules rules;
  std::vector<std::size_t> starts;
};

class Matching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Matching, FindsThePlacesTheRulesSay) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(MatchesIn(c.text, c.find, c.rules), c.starts);
}

// Offsets count bytes, one to a letter in Windows-1250. With whole words, "las lasy las, las5"
// gives 0 and 9: the las at 4 runs on into y and the one at 14 into a digit, while a comma ends a
// word. "aaaaa" gives 0 and 2, since the search goes on behind a match and the last a is too short
// for another. The foldLetters row keeps the default for matchCase and still takes a capital for
// z, so folding also ignores case.
INSTANTIATE_TEST_SUITE_P(
    Rules, Matching,
    ::testing::Values(MatchCase{"ExactLettersByDefault", "Las las LAS", "las", {}, {4}},
                      MatchCase{"AnyCase", "Las las LAS", "las", {.matchCase = false}, {0, 4, 8}},
                      MatchCase{"AnyCaseOfPolishCapitals", "\xA3\xA5KA \xB3\xB9ka", "\xB3\xB9ka",
                                {.matchCase = false}, {0, 5}},
                      MatchCase{"DiacriticsStayWithoutFolding", "\xBF\xF3\xB3w zolw", "zolw", {.matchCase = false}, {5}},
                      MatchCase{"FoldingAsTheOverviewFinds", "\xAF\xF3\xB3w zolw", "zolw", {.foldLetters = true}, {0, 5}},
                      MatchCase{"WholeWordsOnly", "las lasy las, las5", "las", {.wholeWords = true}, {0, 9}},
                      MatchCase{"WholeWordsSeePolishLetters", "las\xB9 las", "las", {.wholeWords = true}, {5}},
                      MatchCase{"NeverOverlapping", "aaaaa", "aa", {}, {0, 2}},
                      MatchCase{"NothingForAnEmptyFind", "las", "", {}, {}}),
    RowName());

// One replace covers places of different kinds, so a single Undo and a single Redo must each carry
// all of them; the whole project's bytes are compared to catch a change anywhere else too.
TEST_F(EditingTest, AReplaceIsOneStepThatUndoAndRedoTakeWhole) {
  LoadStory({{{1, "Las i las", {{"Do lasu", 0, 0, 0, 0, 2}}}, {2, "Polana", {{"Las", 0, 0, 0, 0, 1}}}},
             "", "", false});
  document.LoadEvent(1);
  document.TypeTitle("Las nocą");
  document.CommitPage();
  const std::string before = ProjectBytes();

  // The default scope and rules find the text of event 1 at 0, the caption of event 2 and the
  // title; "las" and "lasu" differ in case and stay out, which makes three.
  const std::vector<TextMatch> matches = FindMatches("Las", {}, {}, document.Fields());
  ASSERT_EQ(matches.size(), 3u);
  EXPECT_EQ(document.Replace(matches, "Bór"), 3u);
  EXPECT_EQ(EventTexts(1, 0), "Bór i las");
  EXPECT_EQ(EventTexts(2, 1), "Bór");
  EXPECT_EQ(document.Fields().title, "Bór nocą");
  EXPECT_EQ(document.Page().texts[0], "Bór i las") << "the page shown again";
  const std::string after = ProjectBytes();

  document.Undo();
  EXPECT_EQ(ProjectBytes(), before);
  document.Redo();
  EXPECT_EQ(ProjectBytes(), after);
}

TEST_F(EditingTest, AReplaceCommitsThePageFirstAndReachesOnlyWhereItLooks) {
  document.TypePageText(0, "las");
  document.TypePageText(1, "las");
  ReplaceScope scope;
  scope.captions = false;
  document.CommitPage();
  document.TypePageText(0, "las las");  // typed, not committed
  // The argument is evaluated before Replace is entered, so FindMatches still sees the committed
  // "las" and gives one match at 0. Replace then commits "las las" and applies that match, leaving
  // "bór las".
  EXPECT_EQ(document.Replace(FindMatches("las", scope, {}, document.Fields()), "bór"), 1u)
      << "found before the commit: the page's second las is no match it was given";
  EXPECT_EQ(EventTexts(1, 0), "bór las");
  EXPECT_EQ(EventTexts(1, 1), "las");
}

TEST_F(EditingTest, AReplacementTheFilesCannotCarryIsRefusedBeforeAnythingChanges) {
  document.TypePageText(0, "las");
  document.CommitPage();
  const StorySnapshot before = StorySnapshot::Take();
  const std::size_t steps = document.Steps().Steps().size();
  for (const std::string& with : {std::string("a\r\nb"), std::string("a\nb"), std::string("\x1A"), std::string("\x98")}) {
    // Each round still has a match to replace, as the refusal before it left "las" in place, so
    // the exception is due to the replacement and not to an empty list.
    EXPECT_THROW(document.Replace(FindMatches("las", {}, {}, document.Fields()), with), ReplaceRefused);
  }
  EXPECT_EQ(StorySnapshot::Take(), before);
  EXPECT_EQ(document.Steps().Steps().size(), steps);
}

// Random stories of a few words and random pairs: a replace changes no
// number, only the texts with a match and exactly at the matches found;
// undo gives the story byte for byte.
class RandomReplaces : public EditingTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomReplaces, ReplaceExactlyTheMatchesFoundAndUndoGivesTheStoryBack) {
  std::mt19937 random(GetParam());
  const std::vector<std::string> words{"las", "Las", "LAS", "l\xB9s", "\xA3\xA5S", "lasy", "a", "aa", "bór", " ", ","};
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  // Joins up to seven words with nothing between them, so places to match may touch, overlap or
  // sit inside a longer word, as "a" and "aa" give "aaa".
  const auto phrase = [&] {
    std::string text;
    for (std::size_t n = pick(8); n > 0; --n) text += words[pick(words.size())];
    return text;
  };
  for (int round = 0; round < 15; ++round) {
    // Events 1..12 written whole: the rest of the story stays empty.
    for (std::int32_t e = 1; e <= 12; ++e) {
      for (int slot = 0; slot < kSlots; ++slot) {
        EventTexts(e, slot) = pick(3) == 0 ? phrase() : "";
        for (int field = 1; field <= kFields; ++field) {
          EventNumbers(e, slot, field) = slot > 0 && pick(10) == 0 ? static_cast<std::int32_t>(pick(20)) - 5 : 0;
        }
      }
    }
    document.TypeTitle(phrase());
    document.TypeAuthor(phrase());
    // The tables were written past the document, so the page is loaded from them before it is
    // committed.
    document.LoadEvent(static_cast<std::int32_t>(1 + pick(12)));
    document.CommitPage();
    const MatchRules rules{.matchCase = pick(2) == 0, .wholeWords = pick(2) == 0, .foldLetters = pick(3) == 0};
    const ReplaceScope scope{.texts = pick(4) != 0, .captions = pick(4) != 0, .title = pick(2) == 0, .author = pick(2) == 0};
    const std::string find = words[pick(words.size())];
    // Doubling the find puts it into its own replacement, so a replace that searched its output
    // again would go past the matches given.
    const std::string with = pick(3) == 0 ? find + find : words[pick(words.size())];

    const std::string bytesBefore = ProjectBytes();
    const StorySnapshot before = StorySnapshot::Take();
    const StoryFields fieldsBefore = document.Fields();
    std::vector<TextMatch> matches = FindMatches(find, scope, rules, document.Fields());
    // "Zamień wszystkie" on the ticked ones: now and then some are unticked.
    std::vector<TextMatch> ticked;
    for (const TextMatch& m : matches) {
      if (pick(5) != 0) ticked.push_back(m);
    }
    EXPECT_EQ(document.Replace(ticked, with), ticked.size());

    const StorySnapshot after = StorySnapshot::Take();
    EXPECT_EQ(after.numbers, before.numbers);
    EXPECT_EQ(after.eventCount, before.eventCount);
    // Every text is the one before with exactly its ticked matches replaced.
    const auto expected = [&](std::int32_t event, int slot, const std::string& text) {
      std::string result;
      std::size_t from = 0;
      // Relies on the matches of one text coming in ascending order without overlap, since m.start
      // - from is unsigned. For "las las" with only the match at 4 ticked and "a" put in, the loop
      // copies "las ", adds "a" and sets from to 7, which gives "las a".
      for (const TextMatch& m : ticked) {
        if (m.event != event || m.slot != slot) continue;
        result += text.substr(from, m.start - from) + with;
        from = m.start + m.length;
      }
      return result + text.substr(from);
    };
    for (std::int32_t e = 1; e <= 12; ++e) {
      for (int slot = 0; slot < kSlots; ++slot) {
        const std::size_t i = static_cast<std::size_t>((e - 1) * kSlots + slot);
        ASSERT_EQ(after.texts[i], expected(e, slot, before.texts[i])) << "event " << e << " slot " << slot;
      }
    }
    // Matches in the title and author carry event 0 and a slot of their own, so the same check
    // serves them.
    EXPECT_EQ(document.Fields().title, expected(0, kTitleSlot, fieldsBefore.title));
    EXPECT_EQ(document.Fields().author, expected(0, kAuthorSlot, fieldsBefore.author));

    // With nothing ticked there is no replace to take back, and Undo would reach for an earlier
    // step.
    if (!ticked.empty()) document.Undo();
    EXPECT_EQ(ProjectBytes(), bytesBefore);
    EXPECT_EQ(document.Fields(), fieldsBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomReplaces, ::testing::Values(11u, 12u, 13u));

}  // namespace
}  // namespace talevorn::testing
