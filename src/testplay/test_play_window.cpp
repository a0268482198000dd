/*
 * Builds the test window and fills it in two stages. Begin works out the path to the chosen event,
 * shows it and keeps it in path_; StartPlay then starts the play from that same path, so Begin has
 * to run first. EventShown fills the lower half from CurrentEvent and the visited flags as they
 * are when it is called, so it has to be called again after either changes.
 */
#include "testplay/test_play_window.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "model/story.h"
#include "testplay/test_play_texts.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : tk::Form("Form6", 320, 536),
      Label1(*this, "Label1", 16, 12, 288, 21, "", tk::Alignment::Left),
      Label2(*this, "Label2", 16, 40, 288, 17, tk::Ansi("Założona ścieżka:"), tk::Alignment::Left),
      Memo1(*this, "Memo1", 16, 60, 288, 81),
      Label3(*this, "Label3", 16, 152, 288, 17, "", tk::Alignment::Left),
      Memo2(*this, "Memo2", 16, 172, 288, 348) {
  SetCaption("Test historii");
  SetFont(tk::kWindowFont, tk::kControlFontHeight);
  for (tk::Control* control : std::initializer_list<tk::Control*>{&Label1, &Label2, &Memo1, &Label3, &Memo2}) {
    control->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  }
  for (tk::Memo* memo : {&Memo1, &Memo2}) {
    memo->SetReadOnly(true);
    memo->SetWantReturns(false);
    memo->SetVerticalScrollBar(true);
  }
  Memo1.SetAccessibleName(tk::Ansi("Założona ścieżka"));
  Memo2.SetAccessibleName(tk::Ansi("Opcje niedostępne"));
  SetTabOrder({&Memo1, &Memo2});
}

void TForm6::Begin(std::int32_t from) {
  // The start event needs no search: its path is the single step {from, 0}, which PathText shows
  // as just its number.
  path_ = from == engine::kStartEvent
              ? check::WitnessPath{.event = from, .answer = check::PathAnswer::Found, .steps = {{from, 0}}}
              : check::ShortestPath(from);
  Label1.SetCaption(tk::Ansi(testplay::StartText(from)));
  Memo1.SetText(tk::Ansi(testplay::PathText(path_)));
}

void TForm6::StartPlay() { check::StartPlayAt(path_); }

void TForm6::EventShown() {
  Label3.SetCaption(tk::Ansi("Niedostępne opcje zdarzenia " + std::to_string(CurrentEvent) + ":"));
  const std::vector<std::string> lines = testplay::OptionLines(CurrentEvent, VisitedTable());
  std::string text;
  // The line break goes before each line but the first, so the memo gets no empty last line.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
  Memo2.SetText(lines.empty() ? tk::Ansi("(brak)") : text);
}

}  // namespace talevorn
