#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/story.h"
#include "player/player_window.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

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

// Option k of event e with a caption (UTF-8), TrueEvent1, FalseEvent and TargetEvent.
void SetOption(std::int32_t e, int k, const std::string& caption, std::int32_t true1, std::int32_t falseEvent,
               std::int32_t target);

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
  // A click on the real button, which must be on screen.
  void Click(tk::Button& button);
  static bool OnScreen(const tk::Control& control);
  // Waits until the window system has made the window active.
  static bool ActiveNow(const tk::Form& form);
  // Handles the window events already queued, waiting for none.
  static void Settle();
};

}  // namespace talevorn::testing
