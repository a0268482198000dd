// The editor's operations as steps: what each records, what undo and redo
// bring back, and what they leave alone.

#include <string>

#include "editing/number_conversion.h"
#include "editing/typed_story.h"
#include "editing_fixture.h"
#include "model/story.h"
#include "row_name.h"

namespace talevorn::testing {
namespace {

// Types the page's event text and moves to event e, as the up-down does.
void TypeAndMove(EditingDocument& document, const std::string& text, std::int32_t e) {
  // Slot 0 is the event's text and the higher slots are option captions. CommitPage stores the
  // page under the event still current, so it has to run before LoadEvent changes that event.
  document.TypePageText(0, text);
  document.CommitPage();
  document.LoadEvent(e);
}

// Two events, the first with an option leading to the second, then the title, the author and the
// state-saving flag.
const StorySpec kForest{{{1, "Las", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Polana", {}}}, "Las", "Autor lasu", true};

TEST_F(EditingTest, UndoAndRedoWalkTheCommittedPages) {
  TypeAndMove(document, "Brama", 2);
  TypeAndMove(document, "Wieża", 3);
  ASSERT_EQ(document.Steps().Steps().size(), 2u);

  // The page stood at event 3, but the last step changed event 2, so undo moves there.
  document.Undo();
  EXPECT_EQ(CurrentEvent, 2) << "the page shows the event the step changed";
  EXPECT_EQ(EventTexts(2, 0), "");
  EXPECT_EQ(document.Page().texts[0], "");
  EXPECT_EQ(EventTexts(1, 0), "Brama");

  document.Undo();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(EventTexts(1, 0), "");
  document.Undo();  // nothing left: changes nothing
  // Done counts the steps in force, not those recorded: undone steps stay in the list for redo.
  EXPECT_EQ(document.Steps().Done(), 0u);

  document.Redo();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(EventTexts(1, 0), "Brama");
  EXPECT_EQ(document.Page().texts[0], "Brama");
  document.Redo();
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(EventTexts(2, 0), "Wieża");
}

TEST_F(EditingTest, TypingNotYetCommittedBecomesAStepOfItsOwnBeforeAnUndo) {
  TypeAndMove(document, "Brama", 2);
  document.TypePageText(0, "Niezatwierdzone");
  // Undo commits the typed text as step 2 and then takes back that same step, so "Brama" in event
  // 1 is untouched and redo can restore the typing.
  document.Undo();
  EXPECT_EQ(document.Steps().Steps().size(), 2u);
  EXPECT_EQ(EventTexts(2, 0), "");
  document.Redo();
  EXPECT_EQ(EventTexts(2, 0), "Niezatwierdzone");
  EXPECT_EQ(document.Page().texts[0], "Niezatwierdzone");
}

TEST_F(EditingTest, ANewChangeAfterAnUndoDropsTheRedo) {
  TypeAndMove(document, "Brama", 2);
  TypeAndMove(document, "Wieża", 3);
  document.Undo();
  ASSERT_EQ(document.Steps().Done(), 1u);
  // The undo left the page at event 2, so "Inna" is stored there and its step takes the place of
  // "Wieża".
  TypeAndMove(document, "Inna", 3);
  EXPECT_EQ(document.Steps().Steps().size(), 2u);
  // Nothing is left to redo, so this call must change neither the text nor the count.
  document.Redo();
  EXPECT_EQ(EventTexts(2, 0), "Inna");
  EXPECT_EQ(document.Steps().Done(), 2u);
}

TEST_F(EditingTest, UndoOfNowyBringsBackTheWholeStoryWithTitleAuthorAndCheckBoxAndTheTypedPage) {
  LoadStory(kForest);
  // LoadStory fills the tables without going through the document, so no step is recorded and the
  // page has to be loaded again to show event 1.
  document.LoadEvent(1);
  document.TypeTitle("Las");
  document.TypeAuthor("Autor");
  document.TypeStateSaving(true);
  document.TypePageText(0, "Las, niezatwierdzony");
  // Taken while the typing is only on the page, so it holds the story as it was before both the
  // typing and New.
  const StorySnapshot before = StorySnapshot::Take();

  document.New();
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(document.Fields(), StoryFields{});
  EXPECT_EQ(document.Steps().Steps().back().description, "Nowy");

  document.Undo();
  EXPECT_EQ(EventTexts(1, 0), "Las, niezatwierdzony") << "the typing before it is a step of its own";
  EXPECT_EQ(EventTexts(2, 0), "Polana");
  EXPECT_EQ(document.Fields(), (StoryFields{"Las", "Autor", true}));
  EXPECT_EQ(document.Page().texts[0], "Las, niezatwierdzony");
  // The second undo takes back the typing step, which held the page text together with title,
  // author and check box; the fields are therefore empty again.
  document.Undo();
  EXPECT_EQ(StorySnapshot::Take(), before);
  EXPECT_EQ(document.Fields(), StoryFields{});
  document.Redo();
  document.Redo();
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(document.Page(), EventPage{});
}

TEST_F(EditingTest, UndoOfOtworzBringsBackTheStoryBeforeItAndItsProjectFile) {
  WriteProject(folder / "las.prj", kForest);
  // Repeats the fixture's setup, so the test starts from an empty story at event 1 whatever
  // WriteProject left in the shared tables.
  ResetStory();
  document.FirstActivation();
  TypeAndMove(document, "Mój", 1);
  document.TypeTitle("Mój tytuł");
  const std::string mine = ProjectBytes();
  const std::string minePath = folder / "moja.prj";
  document.CommitForSave();
  // Saving gives the document a project path of its own, which Open replaces and the undo must
  // bring back along with the story.
  document.Save(kProjectFormat, minePath);

  document.Open(kProjectFormat, folder / "las.prj");
  EXPECT_EQ(document.Steps().Steps().back().description, "Otwórz las.prj");
  EXPECT_EQ(document.Fields(), (StoryFields{"Las", "Autor lasu", true}));
  EXPECT_EQ(document.ProjectPath(), folder / "las.prj");

  document.Undo();
  EXPECT_EQ(ProjectBytes(), mine);
  EXPECT_EQ(document.Fields().title, "Mój tytuł");
  EXPECT_EQ(document.ProjectPath(), minePath) << "saving again goes to the file of this story";
}

TEST_F(EditingTest, AnOtworzThatFailsLeavesTheStoryAndTheHistoryAsTheyWere) {
  TypeAndMove(document, "Mój", 2);
  // Taken after the commit, so a difference found later can only come from the failed Open.
  const StorySnapshot before = StorySnapshot::Take();
  WriteBytes(folder / "zly.prj", "Tytul\r\nAutor\r\n \r\n2\r\nTekst\r\n");
  EXPECT_ANY_THROW(document.Open(kProjectFormat, folder / "zly.prj"));
  EXPECT_EQ(StorySnapshot::Take(), before);
  EXPECT_EQ(document.Steps().Steps().size(), 1u);
}

TEST_F(EditingTest, AFailedCommitIsAStepOfWhatItStoredAndUndoStopsWithIt) {
  document.TypePageText(0, "Tekst");
  document.TypePageNumber(1, TargetEvent, "7");
  document.TypePageNumber(2, TargetEvent, "1x");
  // The text and option 1's number are stored before option 2's "1x" throws. What was stored must
  // still be recorded as a step, or undo could not remove it.
  EXPECT_THROW(document.CommitPage(), ConvertError);
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 7);
  ASSERT_EQ(document.Steps().Steps().size(), 1u);
  EXPECT_THROW(document.Undo(), ConvertError) << "the page is committed first, as a move commits it";
  EXPECT_EQ(EventTexts(1, 0), "Tekst");

  // Until this field converts, every undo would throw at its commit and take nothing back.
  document.TypePageNumber(2, TargetEvent, "");
  document.Undo();  // the mended page, then the undo of that commit
  document.Undo();
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 0);
}

TEST_F(EditingTest, DuringPlayUndoRedoAndJumpsDoNothing) {
  WriteGame(folder / "las.gra", kForest);
  ResetStory();
  document.FirstActivation();
  TypeAndMove(document, "Brama", 2);
  // Opening a game starts play and puts the game in the tables the author's story used. Undoing
  // then would apply an author's step to the game, so the calls below must leave both tables and
  // history alone.
  document.Open(kGameFormat, folder / "las.gra");
  ASSERT_TRUE(document.Playing());
  const StorySnapshot game = StorySnapshot::Take();
  document.Undo();
  document.GoToStep(0);
  EXPECT_EQ(StorySnapshot::Take(), game);
  EXPECT_EQ(document.Steps().Done(), 1u);

  // The author's story and event go back into the shared variables before PlayEnded lets the
  // document edit again, so the undo after it works on the right tables.
  RestoreStory();
  CurrentEvent = SavedEvent;
  document.PlayEnded();
  document.Undo();
  EXPECT_EQ(EventTexts(1, 0), "");
}

TEST_F(EditingTest, AJumpBringsTheStoryToJustAfterTheChosenStep) {
  TypeAndMove(document, "Jeden", 2);
  TypeAndMove(document, "Dwa", 3);
  TypeAndMove(document, "Trzy", 4);
  // The argument is the number of steps left in force: from 3 to 1 undoes two steps, and the later
  // jump to 3 redoes both.
  document.GoToStep(1);
  EXPECT_EQ(EventTexts(1, 0), "Jeden");
  EXPECT_EQ(EventTexts(2, 0), "");
  document.GoToStep(3);
  EXPECT_EQ(EventTexts(3, 0), "Trzy");
  EXPECT_EQ(document.Steps().Done(), 3u);
}

TEST_F(EditingTest, AJumpWithTypingNotCommittedKeepsTheTypingAsAStep) {
  TypeAndMove(document, "Jeden", 2);
  TypeAndMove(document, "Dwa", 3);
  document.GoToStep(1);
  // The jump undid "Dwa", which left the page at event 2, so the new text belongs to that event.
  // Committing it makes it step 2, the very number asked for next.
  document.TypePageText(0, "Nowe");
  document.GoToStep(2);  // a step the typing's own step has dropped: nothing more happens
  EXPECT_EQ(EventTexts(2, 0), "Nowe");
  EXPECT_EQ(document.Steps().Done(), 2u);
  document.GoToStep(1);
  EXPECT_EQ(EventTexts(2, 0), "");
  EXPECT_EQ(EventTexts(1, 0), "Jeden");
}

TEST_F(EditingTest, WhatOnlyShowsTheStorySeesThePageAndTitleAsTypedAndNothingStays) {
  LoadStory(kForest);
  document.LoadEvent(1);
  document.TypePageText(0, "Las, wpisany");
  document.TypePageNumber(1, TargetEvent, "5");
  document.TypePageNumber(1, FalseEvent, "1x");
  document.TypeTitle("Tytu\x1A");
  const StorySnapshot committed = StorySnapshot::Take();
  {
    // The object needs a name to live until the closing brace: its constructor puts the typed page
    // and title into the tables, and its destructor restores what was there.
    const TypedStory typed(document);
    EXPECT_EQ(EventTexts(1, 0), "Las, wpisany");
    EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 5);
    EXPECT_EQ(EventNumbers(1, 1, FalseEvent), 0) << "a number that does not convert stands as 0";
    EXPECT_EQ(GameTitle, "Tytu\x1A");
    EXPECT_EQ(EventTexts(2, 0), "Polana");
  }
  EXPECT_EQ(StorySnapshot::Take(), committed);
  // Showing the typed story is not an edit, so it must not leave a step behind.
  EXPECT_EQ(document.Steps().Steps().size(), 0u);
}

struct DescriptionCase {
  const char* name;
  // A plain function pointer is enough, as the lambdas in the table capture nothing.
  void (*edit)(EditingDocument&);
  const char* description;
};

// The parameter comes in through WithParamInterface because EditingTest already supplies the test
// base class.
class Descriptions : public EditingTest, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(Descriptions, SayWhatTheStepChangedInWords) {
  document.LoadEvent(12);
  GetParam().edit(document);
  // The edits only type, so this one commit gathers them all into a single step and its
  // description.
  document.CommitPage();
  ASSERT_EQ(document.Steps().Steps().size(), 1u);
  EXPECT_EQ(document.Steps().Steps().back().description, GetParam().description);
}

// A number and a caption both count as a change to their option, as in the first two rows. Changes
// to the story's fields follow the event's part. When the event itself did not change, its number
// is left out and the first field named takes a capital letter, as in the last row.
INSTANTIATE_TEST_SUITE_P(
    Steps, Descriptions,
    ::testing::Values(
        DescriptionCase{"TextAndAnOption",
                        [](EditingDocument& d) {
                          d.TypePageText(0, "Brama");
                          d.TypePageNumber(3, FalseEvent, "4");
                        },
                        "Zdarzenie 12: tekst, opcja 3"},
        DescriptionCase{"ACaption", [](EditingDocument& d) { d.TypePageText(8, "Dalej"); }, "Zdarzenie 12: opcja 8"},
        DescriptionCase{"ThePageAndTheTitle",
                        [](EditingDocument& d) {
                          d.TypePageText(1, "Dalej");
                          d.TypeTitle("Las");
                        },
                        "Zdarzenie 12: opcja 1, tytuł"},
        DescriptionCase{"OnlyTheAuthorAndTheCheckBox",
                        [](EditingDocument& d) {
                          d.TypeAuthor("Autor");
                          d.TypeStateSaving(true);
                        },
                        "Autor, zapis stanu gry"}),
    RowName());

}  // namespace
}  // namespace talevorn::testing
