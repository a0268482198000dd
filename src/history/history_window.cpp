/*
 * Lists the document's history steps, newest first, and moves the story to the step chosen. The
 * steps and the count of those done belong to the document; a row is turned into such a count both
 * to show a step and to go to it. The rows are refilled on opening and, while the window is
 * visible, when the history changes.
 */
#include "history/history_window.h"

#include <ctime>
#include <initializer_list>
#include <string>

#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

TForm5* Form5 = nullptr;

namespace {

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 400;

enum Column { kTime, kChange };

std::vector<tk::ListColumn> Columns() {
  return {{tk::Ansi("Czas"), 80, tk::Alignment::Left}, {tk::Ansi("Zmiana"), 408, tk::Alignment::Left}};
}

std::string TimeText(std::time_t time) {
  std::tm local{};
  char text[16] = "";
  // The text stays empty when the time cannot be converted.
  if (::localtime_r(&time, &local) != nullptr) std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

}  // namespace

// Keeps a reference to the document, which must outlive the window.
TForm5::TForm5(EditingDocument& document)
    : tk::Form("Form5", kClientWidth, kClientHeight),
      ListView1(*this, "ListView1", 16, 16, 488, 328, Columns()),
      Button1(*this, "Button1", 360, 360, 65, 25, tk::Ansi("Przejdź")),
      Button2(*this, "Button2", 432, 360, 72, 25, tk::Ansi("Zamknij")),
      document_(document) {
  SetCaption(tk::Ansi("Historia zmian"));
  SetFont(tk::kWindowFont, tk::kControlFontHeight);
  for (tk::Control* control : std::initializer_list<tk::Control*>{&ListView1, &Button1, &Button2}) {
    control->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  }
  ListView1.SetAccessibleName(tk::Ansi("Kroki historii zmian"));
  SetTabOrder({&ListView1, &Button1, &Button2});

  ListView1.OnChoose = [this](int row) { ListView1Choose(row); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  AddShortcut("Esc", [this] { Button2Click(); });
}

void TForm5::Open() {
  ShowSteps();
  CentreOnDesktop();
  Show();
  ListView1.SetFocus();
}

void TForm5::HistoryChanged() {
  // A hidden window can skip this, since Open refills the rows.
  if (Visible()) ShowSteps();
}

void TForm5::ShowSteps() {
  const History& history = document_.Steps();
  ListView1.SetRows(static_cast<int>(history.Steps().size()), [this](int row, int column) { return Cell(row, column); });
  // The newest step done: the story stands just after it.
  if (history.Done() > 0) ListView1.SetCurrentRow(static_cast<int>(history.Steps().size() - history.Done()));
}

// The number of steps done once the row's step is the last one done. With 5 steps, row 0 gives 5
// and row 4 gives 1. The row must be below the step count, or the unsigned subtraction no longer
// gives a step.
std::size_t TForm5::DoneAfter(int row) const { return document_.Steps().Steps().size() - static_cast<std::size_t>(row); }

tk::ListCell TForm5::Cell(int row, int column) const {
  const History& history = document_.Steps();
  const std::size_t done = DoneAfter(row);
  const Step& step = history.Steps().at(done - 1);
  if (column == kTime) return {TimeText(step.time), {}};
  // With 3 of 5 steps done, rows 0 and 1 stand for counts 5 and 4 and are marked; row 2 is the
  // current one.
  const std::string undone = done > history.Done() ? " (cofnięte)" : "";
  return {tk::Ansi(step.description + undone), {}};
}

void TForm5::ListView1Choose(int row) {
  // Also covers an empty history, where no row is valid.
  if (row < 0 || row >= static_cast<int>(document_.Steps().Steps().size())) return;
  document_.GoToStep(DoneAfter(row));
}

void TForm5::Button1Click() { ListView1Choose(ListView1.CurrentRow()); }

void TForm5::Button2Click() { Hide(); }

}  // namespace talevorn
