/*
 * Gives the player tests their windows, the castle game and a clean start and end. The windows are
 * made once and shared by all tests, so SetUp and TearDown reset what a test could leave behind:
 * recorded boxes, prepared dialog answers and open windows. OpenGame imitates an editor opening a
 * game: it stashes a story of its own before the game replaces it, then shows the player.
 */
#include "player_window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "story_builder.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "waiting.h"

namespace talevorn::testing {

PlayerWindows& Windows() {
  // Made on the first call and never deleted, so no window is destroyed during static destruction
  // at exit. Form2 points to the shared player from then on.
  static PlayerWindows* const windows = [] {
    auto* created = new PlayerWindows;
    Form2 = &created->player;
    return created;
  }();
  return *windows;
}

// The last two numbers of an option are the event that withdraws it and its target; the first is
// an event it needs. The search for the key leads to event 3 and is withdrawn by it, while the
// chest needs event 3 and leads to 4. Slot 3 of event 1 is left empty on purpose, to give the
// stacking a gap.
void FillCastleGame(const std::string& stateSavingFlag) {
  const OptionSpec back{"Wróć przed bramę", 0, 0, 0, 0, 1};
  LoadStory(
      {.events = {{1,
                   "Stoisz przed bramą starego zamku.",
                   {{"Wejdź do środka", 0, 0, 0, 0, 2}, {"Zawróć"}, {}, {"Szukaj klucza", 0, 0, 0, 3, 3}}},
                  {2, "Sala tronowa. Pod ścianą stoi okuta skrzynia.", {back, {"Otwórz skrzynię", 3, 0, 0, 0, 4}}},
                  {3, "W trawie pod murem leży klucz.", {back}},
                  {4, "Skrzynia jest pusta. Koniec przygody.", {}}}});
  GameTitle = tk::Ansi("Zamek nad jeziorem");
  GameAuthor = tk::Ansi("Anna Łęcka");
  StateSavingFlag = stateSavingFlag;
  GameId = "zamek";
}

void PlayerWindowTest::SetUp() {
  Windows();
  tk::testing::RecordBoxes(true);
  tk::testing::ClearDialogAnswers();
  // Throws away boxes recorded earlier, so a test sees just its own.
  tk::testing::TakeShownBoxes();
  editor().Show();
}

void PlayerWindowTest::TearDown() {
  // Every test leaves with the player closed, as a user ends a game.
  if (player().Visible()) player().Close();
  if (help().Visible()) help().Hide();
  tk::testing::ClearDialogAnswers();
  tk::testing::RecordBoxes(false);
}

void PlayerWindowTest::OpenGame(const std::string& stateSavingFlag) {
  ClearStory();
  EventTexts(5, 0) = tk::Ansi("Strona edytora");
  SetOption(5, 3, {"Opcja edytora", 1, 0, 0, 2, 9});
  CurrentEvent = 5;
  // Must come before FillCastleGame, which loads the game into the same tables. Closing the player
  // brings back this stash and the event noted next.
  StashStory();
  SavedEvent = CurrentEvent;
  FillCastleGame(stateSavingFlag);
  ShowPlayer();
}

void PlayerWindowTest::ShowPlayer() {
  editor().Hide();
  player().Show();
  // Play starts when the window becomes active, so this has to hold before a test looks at the
  // game. A failed ASSERT leaves just this function; the calling test goes on.
  ASSERT_TRUE(ActiveNow(player()));
}

}  // namespace talevorn::testing
