#pragma once

// "Przegląd historii": every used event of the story in one list (its
// number, the start of its text, its options' captions, the events they lead
// to, how many options lead to it, the problems the story checker finds
// there, the events of a shortest play to it and its words), the story's
// figures, a find field that keeps the events holding every word typed, and
// the way to the editor: Enter, a double-click or "Przejdź" moves the editor
// to the event as a move by number does. It shows the story as the author
// sees it: the open page and the title and author as typed, uncommitted.
// Replace: what "Szukaj:" matches (where and how the boxes say) is listed
// with its context before and after, each match ticked; Enter in "Zamień
// na:" or "Zamień wszystkie" replaces the ticked ones, "Zamień" the selected
// one, as one step of the editing history.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "editing/editing_document.h"
#include "overview/replace_preview.h"
#include "overview/story_overview.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/list_view.h"

namespace talevorn {

class TForm4 : public tk::Form {
 public:
  explicit TForm4(EditingDocument& document);

  tk::Label Label1;
  tk::FindField Edit1;
  tk::ListView ListView1;
  tk::Label Label2;
  tk::Label Label3;  // the story's figures
  tk::Button Button1;
  tk::Button Button2;
  tk::Button Button3;
  tk::Label Label4;
  tk::FindField Edit2;  // "Zamień na:"
  tk::CheckBox CheckBox1;  // where: event texts
  tk::CheckBox CheckBox2;  // option captions
  tk::CheckBox CheckBox3;  // the title
  tk::CheckBox CheckBox4;  // the author
  tk::CheckBox CheckBox5;  // "Wielkość liter"
  tk::CheckBox CheckBox6;  // "Całe słowa"
  tk::CheckBox CheckBox7;  // letters without their diacritics alike
  tk::ListView ListView2;  // the matches
  tk::Label Label5;        // how many matches, how many ticked
  tk::Button Button4;      // "Zamień"
  tk::Button Button5;      // "Zamień wszystkie"
  tk::Button Button6;      // "Kopie zapasowe"

  // Moves the editor to the event; the shell sets it.
  std::function<void(std::int32_t event)> OnGoToEvent;
  // "Historia zmian" and Ctrl+Shift+H; the shell sets it.
  std::function<void()> OnHistory;
  // "Kopie zapasowe" and Ctrl+Shift+B; the shell sets it.
  std::function<void()> OnBackups;

  // Ctrl+F, F2 and Ctrl+H in the editor: the window centred and in front, the list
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
  void Button4Click();  // "Zamień"
  void Button5Click();  // "Zamień wszystkie", and Enter in "Zamień na:"
  void Button6Click();  // "Kopie zapasowe"

 private:
  void Refresh();
  // The rows for the find as it stands; the event that was current stays so
  // while it is shown.
  void ShowRows(std::int32_t currentEvent);
  // The event of the current row; 0 for none.
  std::int32_t CurrentRowEvent() const;
  tk::ListCell Cell(int row, int column) const;
  // The matches for the find and the boxes as they stand, in the story as
  // the author sees it; the ticks go back to all.
  void PreviewMatches();
  ReplaceScope Scope() const;
  MatchRules Rules() const;
  void ShowMatches();
  void ShowMatchCounts();
  tk::ListCell MatchCell(int row, int column) const;
  // Replaces the matches by "Zamień na:" when the preview still shows the
  // story as it is; otherwise shows it again and replaces nothing.
  void ReplaceMatches(const std::vector<TextMatch>& chosen);

  EditingDocument& document_;
  StoryOverview overview_;
  ReplacePreview preview_;
  bool stale_ = true;
  // A refresh for typing is posted and has not run yet.
  bool refreshPosted_ = false;
  // Held by the posted refresh, which does nothing once the window is gone.
  std::shared_ptr<TForm4*> self_ = std::make_shared<TForm4*>(this);
};

extern TForm4* Form4;

}  // namespace talevorn
