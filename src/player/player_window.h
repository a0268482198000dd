#pragma once

// The player window: the current event's text, up to eight option buttons
// stacked under it and one of two rows of commands.

#include <functional>

#include "toolkit/controls.h"
#include "toolkit/file_dialog.h"
#include "toolkit/form.h"

namespace talevorn {

class TForm2 : public tk::Form {
 public:
  TForm2();

  tk::Memo Memo1;
  tk::Button Button1;
  tk::Button Button2;
  tk::Button Button3;
  tk::Button Button4;
  tk::Button Button5;
  tk::Button Button6;
  tk::Button Button7;
  tk::Button Button8;
  tk::Button Button9;
  tk::Button Button10;
  tk::Button Button11;
  tk::Button Button12;
  tk::Button Button13;
  tk::Button Button14;
  tk::OpenDialog OpenDialog1;
  tk::SaveDialog SaveDialog1;

  // Runs first as the window closes: the program shows the editor again.
  std::function<void()> OnEnd;
  // Where a test play starts and restarts, in place of event 1 with nothing happened.
  std::function<void()> OnStartPlay;
  // After each event is shown.
  std::function<void()> OnShown;

  void FormActivate();
  void FormClose();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button14Click();

  // Shows CurrentEvent: its text and the options it offers.
  void dalej();

 private:
  tk::Button& OptionButton(int k);
  void ChooseOption(int k);
  void StartPlay();
  void Restart();

  // Set when the window is closed: the next activation is a new game's
  // showing and starts play; a return from another window goes on.
  bool awaitingStart_ = true;
};

extern TForm2* Form2;

}  // namespace talevorn
