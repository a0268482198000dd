// The replace's preview: each match's context on one line and cut with "…"
// where the text goes on, the ticks and what they choose, and the cap on the
// matches given a context.

#include "overview/replace_preview.h"

#include <gtest/gtest.h>

#include <string>

#include "model/story.h"

namespace talevorn {
namespace {

// One byte, the "…" of Windows-1250: contexts come back in the story's own code page, so the
// expected strings are put together byte by byte, not from UTF-8.
constexpr char kEllipsis = '\x85';

TEST(ReplacePreview, ShowsEachMatchOnOneLineWithTheTextAroundItCutWhereItGoesOn) {
  ClearStory();
  const std::string far(40, 'x');
  EventTexts(3, 0) = "kot\r\nma " + far + " kot";
  StoryFields fields{.title = "Kot", .author = "kot"};
  ReplacePreview preview;
  preview.Find("kot", {}, {}, fields);
  ASSERT_EQ(preview.Matches().size(), 3U) << "the title's capital matches nothing by default";
  EXPECT_EQ(preview.Context(0).before, "");
  EXPECT_EQ(preview.Context(0).match, "kot");
  // The line break shows as two blanks and 32 characters are kept: the 5 of "  ma " and 27 of the
  // 40 x's, then the mark that more follows. Before the next match it is 31 x's and a blank, again
  // 32.
  EXPECT_EQ(preview.Context(0).after, "  ma " + std::string(27, 'x') + kEllipsis);
  EXPECT_EQ(preview.Context(1).before, std::string(1, kEllipsis) + std::string(31, 'x') + " ");
  EXPECT_EQ(preview.Context(1).after, "");
  EXPECT_EQ(FieldName(preview.Matches()[0]), "tekst");
  EXPECT_EQ(FieldName(preview.Matches()[2]), "autor");
  EXPECT_EQ(preview.Matches()[2].slot, kAuthorSlot);
}

TEST(ReplacePreview, ChoosesTheTickedMatchesAndGivesContextToTheFirstOnly) {
  ClearStory();
  std::string many;
  for (std::size_t i = 0; i < ReplacePreview::kListed + 5; ++i) many += "a ";
  EventTexts(1, 4) = many;
  ReplacePreview preview;
  preview.Find("a", {}, {}, {});
  ASSERT_EQ(preview.Matches().size(), ReplacePreview::kListed + 5);
  EXPECT_EQ(preview.Listed(), ReplacePreview::kListed);
  EXPECT_EQ(FieldName(preview.Matches()[0]), "opcja 4");
  EXPECT_EQ(preview.TickedCount(), preview.Matches().size());
  preview.SetTicked(1, false);
  preview.SetTicked(1, false);
  // This match is past those listed, yet its tick counts as well: kListed + 5 found, less two
  // cleared, leaves kListed + 3.
  preview.SetTicked(ReplacePreview::kListed + 2, false);
  EXPECT_EQ(preview.TickedCount(), ReplacePreview::kListed + 3) << "a tick cleared twice counts once";
  const std::vector<TextMatch> ticked = preview.TickedMatches();
  ASSERT_EQ(ticked.size(), preview.TickedCount());
  // The ticked matches keep their order with the cleared one left out, so match 2 moves up to
  // place 1.
  EXPECT_EQ(ticked[1], preview.Matches()[2]);
  preview.SetTicked(1, true);
  EXPECT_EQ(preview.TickedMatches()[1], preview.Matches()[1]);
  preview.Find("a", {}, {}, {});
  EXPECT_EQ(preview.TickedCount(), preview.Matches().size()) << "a new find ticks every match";
}

}  // namespace
}  // namespace talevorn
