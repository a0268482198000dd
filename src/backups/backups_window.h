#pragma once

// "Kopie zapasowe": the backups, newest first, with their time, file name,
// title, number of events and the start of the first text. "Otwórz" (Enter,
// a double-click) opens the chosen one as "Otwórz" opens a file; "Przywróć
// plik" puts a file a save replaced back at its place. What the backups
// are and what is done with them is the shell's: the window only shows.

#include <functional>
#include <vector>

#include "keeping/backups.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_view.h"

namespace talevorn {

class TForm7 : public tk::Form {
 public:
  TForm7();

  tk::ListView ListView1;
  tk::Button Button1;
  tk::Button Button2;
  tk::Button Button3;

  // The window centred and in front, the backups listed afresh, the newest chosen.
  void Open();

  void ListView1Choose(int row);
  void Button1Click();  // "Otwórz"
  void Button2Click();  // "Przywróć plik"
  void Button3Click();  // "Zamknij"

  std::function<std::vector<Backup>()> ListBackups;
  std::function<void(const Backup&)> OnOpen;
  std::function<void(const Backup&)> OnPutBack;

 private:
  void ShowBackups();
  const Backup* Chosen() const;
  tk::ListCell Cell(int row, int column) const;

  std::vector<Backup> backups_;
};

extern TForm7* Form7;

}  // namespace talevorn
