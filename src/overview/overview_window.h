#pragma once

// "Przegląd historii": every used event of the story in one list (its
// number, the start of its text, its options' captions, the events they lead
// to, how many options lead to it, the problems the story checker finds
// there, the events of a shortest play to it and its words), the story's
// figures, a find field that keeps the events holding every word typed, and
// the way to the editor: Enter, a double-click or "Przejdź" moves the editor
// to the event as a move by number does. It shows the story as the author
// sees it: the open page and the title and author as typed, uncommitted.

#include <cstdint>
#include <functional>
#include <memory>

#include "editing/editing_document.h"
#include "overview/story_overview.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_view.h"

namespace talevorn {

class TForm4 : public tk::Form {
 public:
  explicit TForm4(const EditingDocument& document);

  tk::Label Label1;
  tk::FindField Edit1;
  tk::ListView ListView1;
  tk::Label Label2;
  tk::Label Label3;  // the story's figures
  tk::Button Button1;
  tk::Button Button2;
  tk::Button Button3;
  tk::Button Button4;

  // Moves the editor to the event; the shell sets it.
  std::function<void(std::int32_t event)> OnGoToEvent;
  // "Historia zmian" and Ctrl+Shift+H; the shell sets it.
  std::function<void()> OnHistory;
  // "Kopie zapasowe" and Ctrl+Shift+B; the shell sets it.
  std::function<void()> OnBackups;

  // Ctrl+F and F2 in the editor: the window centred and in front, the list
  // as the story is now, the find field ready to type over.
  void Open();
  // The story in the tables changed: an open window follows it at once, a
  // hidden one when it is next opened.
  void StoryChanged();
  // The author typed on the page or in the title or author: an open window
  // follows it once the keys queued before have been handled.
  void PageTyped();

  void Edit1Change();
  void ListView1Choose(int row);
  void Button1Click();  // "Przejdź"
  void Button2Click();  // "Zamknij"
  void Button3Click();  // "Historia zmian"
  void Button4Click();  // "Kopie zapasowe"

 private:
  void Refresh();
  // The rows for the find as it stands; the event that was current stays so
  // while it is shown.
  void ShowRows(std::int32_t currentEvent);
  // The event of the current row; 0 for none.
  std::int32_t CurrentRowEvent() const;
  tk::ListCell Cell(int row, int column) const;

  const EditingDocument& document_;
  StoryOverview overview_;
  bool stale_ = true;
  // A refresh for typing is posted and has not run yet.
  bool refreshPosted_ = false;
  // Held by the posted refresh, which does nothing once the window is gone.
  std::shared_ptr<TForm4*> self_ = std::make_shared<TForm4*>(this);
};

extern TForm4* Form4;

}  // namespace talevorn
