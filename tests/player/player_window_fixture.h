#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/story.h"
#include "player/player_window.h"
#include "story_builder.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "user_driver.h"

namespace talevorn::testing {

// The program's windows for the whole test run: an editor stand-in created
// first, so that it is the main form, the player, whose end shows the
// editor again as the program's wiring does, and a form standing in for the
// help window. Never destroyed: they must not outlive the application.
struct PlayerWindows {
  PlayerWindows() {
    player.OnEnd = [this] { editor.Show(); };
  }

  tk::Form editor{"Form1", 200, 120};
  TForm2 player;
  tk::Form help{"Form3", 200, 120};
};
PlayerWindows& Windows();

using tk_test::ActiveNow;
using tk_test::Click;
using tk_test::OnScreen;
using tk_test::Settle;

// A small game of four events, GameId "zamek":
//   1 the gate: "Wejdź do środka" -> 2, "Zawróć" (target 0), "Szukaj klucza" -> 3 unless 3 happened
//   2 the hall: "Wróć przed bramę" -> 1, "Otwórz skrzynię" -> 4 only after 3
//   3 the key:  "Wróć przed bramę" -> 1
//   4 the end:  no options
void FillCastleGame(const std::string& stateSavingFlag);

class PlayerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm2& player() { return Windows().player; }
  tk::Form& editor() { return Windows().editor; }
  tk::Form& help() { return Windows().help; }

  // As opening a game file does: the editor's story (event 5 on its page) is
  // put aside, the castle game takes its place, the editor hides and the
  // player comes up.
  void OpenGame(const std::string& stateSavingFlag = kStateSavingOff);
  // Shows the player on whatever story the test has put into the tables.
  void ShowPlayer();
};

}  // namespace talevorn::testing
