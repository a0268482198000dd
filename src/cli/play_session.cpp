/*
 * Ties one play to the engine, whose state lives in the shared story tables and not in this
 * object. Show must come before Choose, because it fills the list that turns a shown number into
 * an option slot. Until then the count is 0 and every number is refused.
 */
#include "cli/play_session.h"

#include "check/witness_path.h"
#include "engine/engine.h"
#include "files/state_file.h"

namespace talevorn::cli {

PlaySession::PlaySession(const std::string& game, const check::WitnessPath* from)
    : game_(IdentityOf(game)), saving_(engine::StateSavingShown(StateSavingFlag)) {
  if (from != nullptr) {
    check::StartPlayAt(*from);
  } else {
    engine::StartPlay();
  }
}

std::string PlaySession::Caption() const { return engine::PlayerCaption(GameTitle, GameAuthor); }

PlaySession::View PlaySession::Show() {
  const engine::Offered offered = engine::Show();
  View view{.text = EventTexts(CurrentEvent, 0), .options = {}};
  count_ = 0;
  // Numbers shown have no gaps: if only slots 2 and 3 are offered, slots_[1] is 2 and slots_[2] is
  // 3, so Choose(1) picks slot 2.
  for (int k = 1; k <= kOptions; ++k) {
    if (!offered[k]) continue;
    slots_[++count_] = k;
    view.options.push_back(EventTexts(CurrentEvent, k));
  }
  return view;
}

PlaySession::Choice PlaySession::Choose(int number) {
  if (number < 1 || number > count_) return Choice::NotOffered;
  return engine::Choose(slots_[number]) ? Choice::Moves : Choice::Stays;
}

void PlaySession::Restart() { engine::Restart(); }

PlaySession::Saved PlaySession::Save(const std::string& path) {
  // game_ may be empty, and two empty optionals compare equal, so it is tested first.
  if (game_ && IdentityOf(path) == game_) return Saved::OverTheGame;
  WriteStateFile(path);
  return Saved::Done;
}

PlaySession::Loaded PlaySession::Load(const std::string& path) {
  return ReadStateFile(path) == StateFileResult::Accepted ? Loaded::Done : Loaded::AnotherGame;
}

}  // namespace talevorn::cli
