#pragma once

// "Test historii": beside the player in a test play, it says where the test
// started, the path from event 1 it assumed, and why options of the event on
// screen cannot be taken, following every move.

#include <cstdint>

#include "check/witness_path.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace talevorn {

class TForm6 : public tk::Form {
 public:
  TForm6();

  tk::Label Label1;  // "Test od zdarzenia N"
  tk::Label Label2;
  tk::Memo Memo1;    // the path
  tk::Label Label3;  // the event on screen
  tk::Memo Memo2;    // its options that cannot be taken, with their reasons

  // A test play from event `from`, with the story in the tables: from 1 plays
  // as a game does; from another event, after a shortest path to it.
  void Begin(std::int32_t from);
  // Start of play (and restart) of the test: at its event, the path's events happened.
  void StartPlay();
  // The player has shown CurrentEvent.
  void EventShown();

 private:
  check::WitnessPath path_;
};

extern TForm6* Form6;

}  // namespace talevorn
