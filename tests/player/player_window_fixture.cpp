#include "player_window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "waiting.h"

namespace talevorn::testing {

PlayerWindows& Windows() {
  static PlayerWindows* const windows = [] {
    auto* created = new PlayerWindows;
    Form2 = &created->player;
    return created;
  }();
  return *windows;
}

void SetOption(std::int32_t e, int k, const std::string& caption, std::int32_t true1, std::int32_t falseEvent,
               std::int32_t target) {
  EventTexts(e, k) = tk::Ansi(caption);
  EventNumbers(e, k, TrueEvent1) = true1;
  EventNumbers(e, k, FalseEvent) = falseEvent;
  EventNumbers(e, k, TargetEvent) = target;
}

void FillCastleGame(const std::string& stateSavingFlag) {
  ClearStory();
  EventTexts(1, 0) = tk::Ansi("Stoisz przed bramą starego zamku.");
  SetOption(1, 1, "Wejdź do środka", 0, 0, 2);
  SetOption(1, 2, "Zawróć", 0, 0, 0);
  SetOption(1, 4, "Szukaj klucza", 0, 3, 3);
  EventTexts(2, 0) = tk::Ansi("Sala tronowa. Pod ścianą stoi okuta skrzynia.");
  SetOption(2, 1, "Wróć przed bramę", 0, 0, 1);
  SetOption(2, 2, "Otwórz skrzynię", 3, 0, 4);
  EventTexts(3, 0) = tk::Ansi("W trawie pod murem leży klucz.");
  SetOption(3, 1, "Wróć przed bramę", 0, 0, 1);
  EventTexts(4, 0) = tk::Ansi("Skrzynia jest pusta. Koniec przygody.");
  EventCount = 4;
  GameTitle = tk::Ansi("Zamek nad jeziorem");
  GameAuthor = tk::Ansi("Anna Łęcka");
  StateSavingFlag = stateSavingFlag;
  GameId = "zamek";
}

void PlayerWindowTest::SetUp() {
  Windows();
  tk::testing::RecordBoxes(true);
  tk::testing::ClearDialogAnswers();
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
  SetOption(5, 3, "Opcja edytora", 1, 2, 9);
  CurrentEvent = 5;
  StashStory();
  SavedEvent = CurrentEvent;
  FillCastleGame(stateSavingFlag);
  ShowPlayer();
}

void PlayerWindowTest::ShowPlayer() {
  editor().Hide();
  player().Show();
  ASSERT_TRUE(ActiveNow(player()));
}

void PlayerWindowTest::Click(tk::Button& button) {
  ASSERT_TRUE(OnScreen(button)) << tk::testing::Widget(button)->objectName().toStdString();
  QTest::mouseClick(tk::testing::Widget(button), Qt::LeftButton);
}

bool PlayerWindowTest::ActiveNow(const tk::Form& form) {
  if (!tk_test::WaitUntilActive(tk::testing::Window(form))) return false;
  Settle();
  return true;
}

void PlayerWindowTest::Settle() { tk_test::HandlePendingEvents(); }

bool PlayerWindowTest::OnScreen(const tk::Control& control) { return tk::testing::Widget(control)->isVisible(); }

}  // namespace talevorn::testing
