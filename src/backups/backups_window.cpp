/*
 * Lists the backups in a window and hands the chosen one to callbacks. ShowBackups fetches them
 * into backups_, and the list view then asks Cell for each text, so a row number is an index into
 * that vector. Choosing a row or pressing Button1 ends in ListView1Choose, while Button2 puts a
 * file back and lists afresh. Each callback may be unset, in which case its step is skipped.
 */
#include "backups/backups_window.h"

#include <ctime>
#include <initializer_list>
#include <string>

#include "toolkit/messages.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

TForm7* Form7 = nullptr;

namespace {

constexpr int kClientWidth = 760;
constexpr int kClientHeight = 400;
constexpr std::size_t kStartBytes = 60;

// The values are column positions, so their order must match the entries of Columns().
enum Column { kTime, kFile, kTitle, kEvents, kStart };

std::vector<tk::ListColumn> Columns() {
  // The widths add up to 706, which fits the 728 of ListView1; widening one column uses up the
  // remaining 22.
  return {{tk::Ansi("Czas"), 120, tk::Alignment::Left},
          {tk::Ansi("Plik"), 150, tk::Alignment::Left},
          {tk::Ansi("Tytuł"), 140, tk::Alignment::Left},
          {tk::Ansi("Zdarzeń"), 60, tk::Alignment::Right},
          {tk::Ansi("Początek pierwszego tekstu"), 236, tk::Alignment::Left}};
}

std::string TimeText(std::time_t time) {
  std::tm local{};
  char text[32] = "";
  // If the time cannot be converted, text stays empty and the cell is blank. A four-digit year
  // gives 19 characters, well within the buffer.
  if (::localtime_r(&time, &local) != nullptr) std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
  return text;
}

}  // namespace

TForm7::TForm7()
    : tk::Form("Form7", kClientWidth, kClientHeight),
      ListView1(*this, "ListView1", 16, 16, 728, 328, Columns()),
      Button1(*this, "Button1", 488, 360, 65, 25, tk::Ansi("Otwórz")),
      Button2(*this, "Button2", 560, 360, 105, 25, tk::Ansi("Przywróć plik")),
      Button3(*this, "Button3", 672, 360, 72, 25, tk::Ansi("Zamknij")) {
  SetCaption(tk::Ansi("Kopie zapasowe"));
  SetFont(tk::kWindowFont, tk::kControlFontHeight);
  for (tk::Control* control : std::initializer_list<tk::Control*>{&ListView1, &Button1, &Button2, &Button3}) {
    control->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  }
  ListView1.SetAccessibleName(tk::Ansi("Kopie zapasowe"));
  SetTabOrder({&ListView1, &Button1, &Button2, &Button3});

  ListView1.OnChoose = [this](int row) { ListView1Choose(row); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  AddShortcut("Esc", [this] { Button3Click(); });
}

void TForm7::Open() {
  ShowBackups();
  CentreOnDesktop();
  Show();
  ListView1.SetFocus();
}

void TForm7::ShowBackups() {
  // Replaced before SetRows, so that the row count and the lookups in Cell refer to the same
  // vector.
  backups_ = ListBackups ? ListBackups() : std::vector<Backup>{};
  ListView1.SetRows(static_cast<int>(backups_.size()), [this](int row, int column) { return Cell(row, column); });
  if (!backups_.empty()) ListView1.SetCurrentRow(0);
}

tk::ListCell TForm7::Cell(int row, int column) const {
  const Backup& backup = backups_.at(static_cast<std::size_t>(row));
  switch (column) {
    case kTime:
      return {TimeText(backup.time), {}};
    case kFile:
      // A file's name as the system gives it; what left a story unsaved in the program's words.
      return {tk::Ansi(backup.replacedPath.empty() ? "(niezapisana) " + backup.name : backup.name), {}};
    case kTitle:
      return {backup.title, {}};
    case kEvents:
      return {std::to_string(backup.events), {}};
    default: {
      // The cut counts bytes, which suits text of one byte per character. A text of 60 bytes is
      // shown whole; one of 61 loses its last byte and gains the ellipsis.
      std::string start = backup.firstText.substr(0, kStartBytes);
      if (backup.firstText.size() > kStartBytes) start += '\x85';  // "…"
      return {start, {}};
    }
  }
}

// The pointer leads into backups_ and is valid only until ShowBackups replaces the vector.
const Backup* TForm7::Chosen() const {
  const int row = ListView1.CurrentRow();
  if (row < 0 || row >= static_cast<int>(backups_.size())) return nullptr;
  return &backups_[static_cast<std::size_t>(row)];
}

void TForm7::ListView1Choose(int row) {
  // Button1Click passes the current row unchecked, so this test also covers an empty list or no
  // choice.
  if (row < 0 || row >= static_cast<int>(backups_.size())) return;
  // A copy, so the record given to OnOpen stays valid even if backups_ is replaced meanwhile.
  const Backup backup = backups_[static_cast<std::size_t>(row)];
  Hide();
  if (OnOpen) OnOpen(backup);
}

void TForm7::Button1Click() { ListView1Choose(ListView1.CurrentRow()); }

void TForm7::Button2Click() {
  const Backup* backup = Chosen();
  if (backup == nullptr) return;
  if (backup->replacedPath.empty()) {
    tk::ShowMessage(tk::Ansi("Ta kopia nie zastąpiła żadnego pliku; można ją tylko otworzyć."));
    return;
  }
  if (OnPutBack) OnPutBack(*backup);
  // This invalidates backup, so nothing may use it afterwards.
  ShowBackups();
}

void TForm7::Button3Click() { Hide(); }

}  // namespace talevorn
