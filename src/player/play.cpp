#include <array>

#include "engine/engine.h"
#include "model/story.h"
#include "player/option_stack.h"
#include "player/player_window.h"

namespace talevorn {

void TForm2::FormActivate() {
  if (!awaitingStart_) return;
  awaitingStart_ = false;
  // The text box is first in the tab order, so the window coming up gives it
  // the focus; disabling it passes the focus on, and it must not keep it.
  Memo1.SetFocus();
  Memo1.SetEnabled(false);
  Memo1.SetEnabled(true);
  StartPlay();
  SetCaption(engine::PlayerCaption(GameTitle, GameAuthor));
  const bool stateSaving = engine::StateSavingShown(StateSavingFlag);
  for (tk::Button* button : {&Button9, &Button10, &Button11, &Button12}) button->SetVisible(stateSaving);
  for (tk::Button* button : {&Button13, &Button14}) button->SetVisible(!stateSaving);
  dalej();
}

void TForm2::dalej() {
  const std::int32_t e = CurrentEvent;
  for (int k = 1; k <= kOptions; ++k) OptionButton(k).SetVisible(false);
  Memo1.SetText(EventTexts(e, 0));
  // Counted at the width the previous event's scroll bar left.
  Memo1.SetVerticalScrollBar(engine::NeedsScrollBar(Memo1.DisplayedLineCount()));
  for (int k = 1; k <= kOptions; ++k) OptionButton(k).SetCaption(EventTexts(e, k));
  const engine::Offered offered = engine::Show();
  // Button1 keeps its layout top, which is where the stack begins.
  const std::array<int, kOptions + 1> top = player::OptionTops(offered);
  for (int k = 1; k <= kOptions; ++k) {
    if (offered[k]) OptionButton(k).SetVisible(true);
    if (k > 1) OptionButton(k).SetTop(top[k]);
  }
  // The buttons came and went under the focus, which Qt moved on to whatever
  // stood next, unseen: a Space would pick an option or restart the game.
  // No control holds the focus; the first Tab enters the text.
  FocusNoControl();
  if (OnShown) OnShown();
}

void TForm2::ChooseOption(int k) {
  if (engine::Choose(k)) dalej();
}

void TForm2::Button1Click() { ChooseOption(1); }
void TForm2::Button2Click() { ChooseOption(2); }
void TForm2::Button3Click() { ChooseOption(3); }
void TForm2::Button4Click() { ChooseOption(4); }
void TForm2::Button5Click() { ChooseOption(5); }
void TForm2::Button6Click() { ChooseOption(6); }
void TForm2::Button7Click() { ChooseOption(7); }
void TForm2::Button8Click() { ChooseOption(8); }

void TForm2::StartPlay() {
  if (OnStartPlay) {
    OnStartPlay();
  } else {
    engine::StartPlay();
  }
}

// A restart is a start of play again, without the window's setting up.
void TForm2::Restart() {
  StartPlay();
  dalej();
}

void TForm2::Button9Click() { Restart(); }
void TForm2::Button14Click() { Restart(); }

void TForm2::Button12Click() { Close(); }

void TForm2::FormClose() {
  awaitingStart_ = true;
  if (OnEnd) OnEnd();
  Hide();
  engine::EndPlay();
}

}  // namespace talevorn
