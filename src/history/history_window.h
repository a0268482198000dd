#pragma once

// "Historia zmian": every step of the editing history, newest first, with
// its time and what it changed; choosing one (Enter, a double-click or
// "Przejdź") brings the story to just after it. Steps undone and not yet
// redone stand marked as such above the current one.

#include "editing/editing_document.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_view.h"

namespace talevorn {

class TForm5 : public tk::Form {
 public:
  explicit TForm5(EditingDocument& document);

  tk::ListView ListView1;
  tk::Button Button1;
  tk::Button Button2;

  // The window centred and in front, the current step chosen.
  void Open();
  // The history changed: an open window follows it.
  void HistoryChanged();

  void ListView1Choose(int row);
  void Button1Click();  // "Przejdź"
  void Button2Click();  // "Zamknij"

 private:
  void ShowSteps();
  tk::ListCell Cell(int row, int column) const;
  // The number of steps done after choosing the row.
  std::size_t DoneAfter(int row) const;

  EditingDocument& document_;
};

extern TForm5* Form5;

}  // namespace talevorn
